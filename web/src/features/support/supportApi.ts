import apiClient from "@/lib/api/apiClient";

export interface ContactSearchResult {
  id: number;
  first_name?: string | null;
  last_name?: string | null;
  email?: string | null;
  company?: string | null;
  phone_number?: string | null;
}

/** The support page's own calls: contacts to act for, and whether scheduling is offered. */
export const supportApi = {
  async searchContacts(search: string) {
    const params = { search, page: 1, page_size: 10, sort_by: "first_name", sort_order: "asc" };
    return (await apiClient.get<{ items: ContactSearchResult[] }>("/connectwise/contacts", { params })).data.items ?? [];
  },
  async schedulingAvailable(contactId?: number) {
    const params = contactId === undefined ? {} : { contact_id: contactId };
    return Boolean(
      (await apiClient.get<{ scheduling_available?: boolean }>("/tickets/scheduling-availability", { params })).data.scheduling_available,
    );
  },
};

export const contactName = (contact: ContactSearchResult) => contact.first_name || contact.last_name || "";
