import { toast } from "sonner";
import { ticketApi, type Ticket } from "@/features/tickets";
import type { GuideResult } from "./guideProgress";
import type { ContactSearchResult } from "./supportApi";

export interface RequestForm {
  description: string;
  summary: string;
  guide: GuideResult;
  files: File[];
  contact: ContactSearchResult | null;
}

/**
 * Creates the ticket (the SLA selections always for the plain request, otherwise only when the
 * guide gave them) and attaches the files; a failed upload leaves the ticket and says so.
 * Null when the reply carries no id.
 */
export async function createSupportTicket(form: RequestForm, summary: string, alwaysSla: boolean): Promise<Ticket | null> {
  const { guide, contact, files } = form;
  const sla =
    alwaysSla || guide.sla
      ? [{ _raw: { impact: guide.sla?.impact, priority: guide.sla?.priority } }, { _raw: { workflow: guide.sla?.workflow } }]
      : undefined;
  const ticket = await ticketApi.createTicket({
    summary,
    description: form.description,
    type: guide.type,
    subtype: guide.subtype,
    item: guide.item,
    sla_policy: sla,
    ...(contact ? { contact_id: contact.id } : {}),
  });
  if (!ticket?.id) return null;
  if (files.length > 0) {
    const upload = new FormData();
    files.forEach((file) => upload.append("files", file));
    await ticketApi.uploadAttachments(ticket.id, upload).catch(() =>
      toast.error("Ticket created, but file upload failed. You can re-attach from the ticket in your inbox.", {
        duration: Infinity,
        closeButton: true,
      }),
    );
  }
  return ticket;
}
