import { http, HttpResponse } from "msw";
import type { Guest, GuestReport } from "@/features/guests/types";
import { json, pageOf, type FakeArea } from "./area";
import { noteBody } from "./state";

export function makeGuest(id: number, name: string): Guest {
  return {
    uuid: `guest-${id}`,
    name,
    email: `${name.split(" ")[0]!.toLowerCase()}@gmail.test`,
    join_date: `2026-1${id % 3}-0${(id % 9) + 1}T08:00:00Z`,
  };
}

const interpretation = (message: string, severity: string) => ({ icon: "!", message, consequence: `${message} consequence`, severity });

export function makeGuestReport(fields: Partial<GuestReport> = {}): GuestReport {
  return {
    summary: "User registered with a personal address.",
    recommendations: [
      { type: "error", message: "Create a ConnectWise contact" },
      { type: "warning", message: "Check the company domain" },
    ],
    member_analysis: { interpretation: interpretation("Not a member", "warning"), regular_member: null, total_members: 0 },
    contact_analysis: {
      interpretation: interpretation("One contact found", "info"),
      contacts: [
        { name: "Ann Guest", communication_type: "Email", company_interpretation: interpretation("Linked to Northwind", "success") },
      ],
    },
    domain_analysis: { interpretation: interpretation("<b>gmail.test</b> is a public domain", "error") },
    restriction_analysis: {
      interpretation: interpretation("One company restricts registration", "warning"),
      associated_companies: [
        {
          interpretation: interpretation("Northwind", "info"),
          restrictions: { restrict_registration: true, restrict_login: false, restrict_as_default: false },
        },
      ],
    },
    user_info: { created: "2026-12-01T08:00:00Z", user_type: "GUEST", primary_contact: { name: "Ann Guest" }, primary_company: null },
    ...fields,
  };
}

function initialState() {
  return { guests: [] as Guest[], report: makeGuestReport(), queries: [] as string[], patchStatus: 200 };
}

/** Guests and the analysis report; tests set them. */
export const guestsBackend = initialState();

export const guestsArea: FakeArea = {
  reset() {
    Object.assign(guestsBackend, initialState());
  },
  handlers(at) {
    return [
      http.get(at("/guests"), ({ request }) => {
        const url = new URL(request.url);
        guestsBackend.queries.push(url.searchParams.toString());
        return json(pageOf(guestsBackend.guests, url));
      }),
      http.patch(at("/guests/:uuid"), async ({ request, params }) => {
        await noteBody(`/guests/${params.uuid}`, request);
        if (guestsBackend.patchStatus !== 200) return json({ message: "Company is closed to guests" }, guestsBackend.patchStatus);
        guestsBackend.guests = guestsBackend.guests.filter((guest) => guest.uuid !== params.uuid);
        return json({ success: true });
      }),
      http.delete(at("/guests/:uuid"), ({ params }) => {
        guestsBackend.guests = guestsBackend.guests.filter((guest) => guest.uuid !== params.uuid);
        return new HttpResponse(null, { status: 204 });
      }),
      http.post(at("/guests/:uuid/generate-report"), () => json(guestsBackend.report)),
    ];
  },
};
