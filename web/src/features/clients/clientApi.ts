import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { errorText } from "@/lib/api/conventions";
import { clientDetailsReply, clientPageReply, clientTicketsReply, contactsReply } from "./clientReplies";

/** The reason a 2xx answer to adding a client still means it failed, or null for success. */
export function addClientRefusal(body: unknown): string | null {
  if (!body || typeof body !== "object") return null;
  const { success, message } = body as { success?: unknown; message?: unknown };
  if (success !== false) return null;
  return typeof message === "string" && message ? message : "Failed to add client";
}

export const clientApi = {
  list: (query: Record<string, string>) => checkedReply(clientPageReply, apiClient.get("/clients", { params: query })),
  get: (clientId: string) => checkedReply(clientDetailsReply, apiClient.get(`/clients/${clientId}`)),
  contacts: async (search: string) =>
    (
      await checkedReply(
        contactsReply,
        apiClient.get("/connectwise/contacts", {
          params: { search, page: 1, page_size: 10, sort_by: "first_name", sort_order: "asc", exclude_existing_users: true },
        }),
      )
    ).items,
  /** Resolves on success; otherwise rejects with an Error carrying the text to show. */
  add: async (contactId: number, email: string) => {
    let body: unknown;
    try {
      body = (await apiClient.post<unknown>("/clients", { contact_id: contactId, email })).data;
    } catch (error) {
      throw new Error(errorText(error, "Failed to add client", ["message"]), { cause: error });
    }
    const refusal = addClientRefusal(body);
    if (refusal) throw new Error(refusal);
  },
  tickets: (clientId: string, query: Record<string, string | number>) =>
    checkedReply(clientTicketsReply, apiClient.get(`/tickets/client-tickets/${clientId}`, { params: query })),
  changeRole: async (uuid: string, role: string) => {
    await apiClient.patch(`/clients/${uuid}/role-and-permissions`, { user_type: role, permissions: {} });
  },
  remove: async (uuid: string) => {
    await apiClient.delete(`/clients/${uuid}`);
  },
};
