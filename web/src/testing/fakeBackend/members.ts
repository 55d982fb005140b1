import { http } from "msw";
import type { MemberDetails } from "@/features/members/types";
import { tokenExpiringIn } from "../jwt";
import { json, pageOf, type FakeArea } from "./area";
import { fakeBackend, noteBody } from "./state";

export function makeMember(id: number, name: string, fields: Partial<MemberDetails> = {}): MemberDetails {
  const [first = "", ...rest] = name.split(" ");
  return {
    id,
    uuid: `member-${id}`,
    name,
    email: `${first.toLowerCase()}@helpdesk.test`,
    company: "",
    join_date: `2026-0${(id % 9) + 1}-15T09:00:00Z`,
    role: "MEMBER",
    custom_role: null,
    ...fields,
    ...({ first_name: first, last_name: rest.join(" ") } as object),
  };
}

function initialState() {
  return {
    members: [] as MemberDetails[],
    /** Query strings of every GET /members. */
    queries: [] as string[],
  };
}

/** The provider's staff; tests set the list. */
export const membersBackend = initialState();

export const membersArea: FakeArea = {
  reset() {
    Object.assign(membersBackend, initialState());
  },
  handlers(at) {
    const byUuid = (uuid: unknown) => membersBackend.members.find((member) => member.uuid === uuid);
    return [
      // Other areas answer these too; with no members of its own this area lets them.
      http.get(at("/members"), ({ request }) => {
        if (membersBackend.members.length === 0) return;
        const url = new URL(request.url);
        membersBackend.queries.push(url.searchParams.toString());
        const search = (url.searchParams.get("search") ?? url.searchParams.get("name") ?? "").toLowerCase();
        const rows = membersBackend.members.filter((member) => member.name.toLowerCase().includes(search));
        return json(pageOf(rows, url));
      }),
      http.get(at("/members/:uuid"), ({ params }) => {
        const member = byUuid(params.uuid);
        // Paths such as /members/emails belong to other areas.
        if (!member)
          return ["emails", "chat-members"].includes(String(params.uuid)) || membersBackend.members.length === 0
            ? undefined
            : json({ detail: "Not found" }, 404);
        return json(member);
      }),
      http.patch(at("/members/:uuid"), async ({ request, params }) => {
        const body = (await noteBody(`/members/${params.uuid}`, request)) as { user_type: string };
        const member = byUuid(params.uuid);
        if (!member) return json({ detail: "Not found" }, 404);
        Object.assign(member, { role: body.user_type, custom_role: null });
        return json({ success: true });
      }),
      http.post(at("/impersonate/:uuid"), ({ params }) => {
        fakeBackend.bodies.push({ path: `/impersonate/${params.uuid}`, body: null });
        fakeBackend.impersonating = true;
        return json({ success: true, access: tokenExpiringIn(3600, { imp: true }), refresh: "imp-refresh-token" });
      }),
    ];
  },
};
