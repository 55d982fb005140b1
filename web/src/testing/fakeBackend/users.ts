import type { User } from "@/lib/session/types";

export const ALL_ADMIN_PERMISSIONS = [
  "support_create_ticket",
  "support_inbox_view_my_tickets",
  "support_inbox_view_company_tickets",
  "support_chat_view",
  "support_remote_access_view",
  "members_view",
  "clients_view",
  "guests_view",
  "companies_view",
  "clients_manage_roles_and_permissions",
  "members_manage_roles_and_permissions",
  "integrations_view",
  "audit_view",
  "smtp_settings_manage",
  "pto_manage_settings",
  "pto_approve_requests",
  "voice_manage_workflows",
  "voice_manage_queues",
  "voice_manage_agents",
  "voice_manage_audio_files",
  "voice_view_call_history",
  "voice_view_analytics",
  "chat_queues_manage",
];

let nextId = 1;

/** A user record as GET /me answers it. */
export function makeUser(role: string, permissions: string[] = [], extra: Partial<User> = {}): User {
  const id = nextId++;
  return {
    id,
    uuid: `user-${id}`,
    email: `${role.toLowerCase()}@example.test`,
    role,
    permissions,
    first_name: "Avery",
    last_name: "Stone",
    phone_number: "",
    ...extra,
  };
}
