import { z } from "zod/mini";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { flag, optionalText, record } from "@/lib/api/replyShapes";

export interface ContactSearchResult {
  id: number;
  first_name?: string | null;
  last_name?: string | null;
  email?: string | null;
  company?: string | null;
  phone_number?: string | null;
}

const contactsReply = record({
  items: z.pipe(
    z.nullish(
      z.array(
        record({
          id: z.number(),
          first_name: optionalText,
          last_name: optionalText,
          email: optionalText,
          company: optionalText,
          phone_number: optionalText,
        }),
      ),
    ),
    z.transform((value): ContactSearchResult[] => value ?? []),
  ),
});
const schedulingReply = record({ scheduling_available: flag });

/** The support page's own calls: contacts to act for, and whether scheduling is offered. */
export const supportApi = {
  async searchContacts(search: string) {
    const params = { search, page: 1, page_size: 10, sort_by: "first_name", sort_order: "asc" };
    return (await checkedReply(contactsReply, apiClient.get("/connectwise/contacts", { params }))).items;
  },
  async schedulingAvailable(contactId?: number) {
    const params = contactId === undefined ? {} : { contact_id: contactId };
    return (await checkedReply(schedulingReply, apiClient.get("/tickets/scheduling-availability", { params }))).scheduling_available;
  },
};

export const contactName = (contact: ContactSearchResult) => contact.first_name || contact.last_name || "";
