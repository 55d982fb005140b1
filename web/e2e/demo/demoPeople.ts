import { chatBackend } from "@/testing/fakeBackend/chat";
import { chatQueuesBackend } from "@/testing/fakeBackend/chatQueues";
import { makeClient, clientsBackend } from "@/testing/fakeBackend/clients";
import { companiesBackend, makeCompany } from "@/testing/fakeBackend/companies";
import { makeMember, membersBackend } from "@/testing/fakeBackend/members";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "@/testing/fakeBackend/users";

// The permissions no test of the admin pages needed, so the demo's staff member can open every page.
const MORE_PERMISSIONS = [
  "clients_impersonate",
  "companies_board_preferences",
  "companies_manage_remote_access",
  "companies_manage_remote_access_agreements",
  "companies_manage_settings",
  "members_impersonate",
  "pto_approve_all_requests",
  "support_remote_access_company_devices_view",
  "surveys_view_responses",
  "voice_barge_call",
  "voice_end_call",
  "voice_listen_call",
  "voice_play_call_recordings",
  "voice_whisper_call",
];

export const DEMO_STAFF = [
  { name: "Maya Chen", email: "maya@jexa-demo.test" },
  { name: "Omar Haddad", email: "omar@jexa-demo.test" },
  { name: "Lena Novak", email: "lena@jexa-demo.test" },
];

export const DEMO_CLIENTS = ["Priya Raman", "Tom Becker", "Sofia Alvarez", "Ken Watanabe"];

export const DEMO_COMPANY = "Northwind Logistics";

/** The signed-in staff member (every permission), the client company, staff, clients and the chat queues. */
export function seedDemoPeople(): void {
  fakeBackend.me = makeUser("ADMIN", [...ALL_ADMIN_PERMISSIONS, ...MORE_PERMISSIONS], {
    uuid: "demo-admin",
    email: "avery@jexa-demo.test",
    first_name: "Avery",
    last_name: "Stone",
  });
  fakeBackend.companies = [{ id: 1, name: DEMO_COMPANY, is_primary: true }];
  companiesBackend.companies = [
    makeCompany(1, { name: DEMO_COMPANY, identifier: "NWL", user_count: 4, device_count: 9, city: "Rotterdam", state_identifier: "" }),
    makeCompany(2, { name: "Bluebird Dental", identifier: "BBD", user_count: 2, device_count: 3, city: "Leeds", state_identifier: "" }),
  ];
  membersBackend.members = DEMO_STAFF.map(({ name, email }, index) =>
    makeMember(index + 1, name, { email, company: "Jexa Support", role: index === 0 ? "MEMBER_ADMIN" : "MEMBER" }),
  );
  clientsBackend.clients = DEMO_CLIENTS.map((name, index) =>
    makeClient(index + 1, name, { company: DEMO_COMPANY, email: `${name.split(" ")[0]!.toLowerCase()}@northwind.test` }),
  );
  chatBackend.members = DEMO_STAFF.map(({ name, email }, index) => ({ uuid: `member-${index + 1}`, name, email }));
  chatQueuesBackend.queues = [
    { id: 1, name: "Support", description: "Everyday help", is_default: true, show_in_widget: true, online_agent_count: 2 },
    { id: 2, name: "Billing", description: "Invoices and licences", is_default: false, show_in_widget: true, online_agent_count: 1 },
  ];
  chatQueuesBackend.myAgent = {
    is_agent: true,
    agent: {
      agent_id: "ext-201",
      presence: "Available",
      queues: [10],
      available_queues: [
        { id: 10, name: "Phone Support", strategy: "ringall", is_signed_in: true },
        { id: 11, name: "Phone Billing", strategy: "ringall", is_signed_in: false },
      ],
    },
  };
  chatQueuesBackend.myStatus = [
    { queue_id: 1, queue_name: "Support", is_signed_in: true },
    { queue_id: 2, queue_name: "Billing", is_signed_in: false },
  ];
}
