import { useState, type ReactNode } from "react";
import { cn } from "@/lib/utils";
import { restrictionText, severityTone, toneClasses } from "./reportLooks";
import type { GuestReport, Interpretation } from "./types";

/** An interpretation: icon and message, then the consequence; the back end's texts shown as plain text. */
export function InterpretationBox({ value, plain = false }: { value: Interpretation; plain?: boolean }) {
  return (
    <div data-testid="interpretation" className={cn("rounded-md border p-2 text-sm", !plain && toneClasses(severityTone(value.severity)))}>
      <p>
        <span>{value.icon}</span> <span>{value.message}</span>
      </p>
      <p>{`→ ${value.consequence}`}</p>
    </div>
  );
}

function Collapsible({ title, children }: { title: string; children: ReactNode }) {
  const [open, setOpen] = useState(false);
  return (
    <section className="rounded-md border">
      <button
        type="button"
        aria-expanded={open}
        className="flex w-full items-center gap-2 p-2 text-left font-medium"
        onClick={() => setOpen(!open)}
      >
        {`${open ? "▼" : "▶"} ${title}`}
      </button>
      {open && <div className="grid gap-2 border-t p-2 text-sm">{children}</div>}
    </section>
  );
}

const Line = ({ label, value }: { label: string; value: ReactNode }) => (
  <p>
    <span className="font-medium">{label}</span> {value}
  </p>
);

export function DetailedAnalysis({ report }: { report: GuestReport }) {
  const { member_analysis: member, contact_analysis: contacts, domain_analysis: domain, restriction_analysis: restrictions } = report;
  return (
    <div className="grid gap-2">
      <Collapsible title="Member Status Analysis">
        <InterpretationBox value={member.interpretation} />
        {member.regular_member && (
          <>
            <Line label="Member:" value={member.regular_member.name} />
            <Line label="Email:" value={member.regular_member.office_email} />
          </>
        )}
        <Line label="Total Members Found:" value={member.total_members} />
      </Collapsible>
      <Collapsible title="Contact Communication Analysis">
        <InterpretationBox value={contacts.interpretation} plain />
        {contacts.contacts.map((contact, index) => (
          <div key={`${contact.name}-${index}`} className="grid gap-1">
            <Line label="Contact:" value={contact.name} />
            <Line label="Type:" value={contact.communication_type} />
            <InterpretationBox value={contact.company_interpretation} />
          </div>
        ))}
      </Collapsible>
      <Collapsible title="Domain Analysis">
        <InterpretationBox value={domain.interpretation} />
        {domain.company_match && (
          <>
            <Line label="Company Match:" value={domain.company_match.company_name} />
            <Line label="Method:" value={domain.company_match.method} />
            <Line label="Confidence:" value={domain.company_match.confidence} />
            <Line label="Supporting Contacts:" value={domain.company_match.supporting_contacts} />
            {domain.company_match.note && <Line label="Note:" value={domain.company_match.note} />}
          </>
        )}
      </Collapsible>
      <Collapsible title="Company Restrictions">
        <InterpretationBox value={restrictions.interpretation} />
        {restrictions.associated_companies.length > 0 && <p className="font-medium">Company Details:</p>}
        {restrictions.associated_companies.map((company, index) => (
          <div key={index} className="grid gap-1">
            <InterpretationBox value={company.interpretation} />
            <p>{`Registration: ${restrictionText(company.restrictions.restrict_registration)}`}</p>
            <p>{`Login: ${restrictionText(company.restrictions.restrict_login)}`}</p>
            <p>{`As Default: ${restrictionText(company.restrictions.restrict_as_default)}`}</p>
          </div>
        ))}
      </Collapsible>
    </div>
  );
}
