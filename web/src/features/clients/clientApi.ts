import apiClient from "@/lib/api/apiClient";
import { errorText, type PagedList } from "@/lib/api/conventions";
import type { Client, ClientDetails, ClientTicketsAnswer, Contact } from "./types";

/** The reason a 2xx answer to adding a client still means it failed, or null for success. */
export function addClientRefusal(body: unknown): string | null {
  if (!body || typeof body !== "object") return null;
  const { success, message } = body as { success?: unknown; message?: unknown };
  if (success !== false) return null;
  return typeof message === "string" && message ? message : "Failed to add client";
}

export const clientApi = {
  list: async (query: Record<string, string>) => (await apiClient.get<PagedList<Client>>("/clients", { params: query })).data,
  get: async (clientId: string) => (await apiClient.get<ClientDetails>(`/clients/${clientId}`)).data,
  contacts: async (search: string) =>
    (
      await apiClient.get<{ items: Contact[] }>("/connectwise/contacts", {
        params: { search, page: 1, page_size: 10, sort_by: "first_name", sort_order: "asc", exclude_existing_users: true },
      })
    ).data.items ?? [],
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
  tickets: async (clientId: string, query: Record<string, string | number>) =>
    (await apiClient.get<ClientTicketsAnswer>(`/tickets/client-tickets/${clientId}`, { params: query })).data,
  changeRole: async (uuid: string, role: string) => {
    await apiClient.patch(`/clients/${uuid}/role-and-permissions`, { user_type: role, permissions: {} });
  },
  remove: async (uuid: string) => {
    await apiClient.delete(`/clients/${uuid}`);
  },
};
