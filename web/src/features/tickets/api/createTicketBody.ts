import type { CreateTicketInput } from "./ticketTypes";

const orDefault = (value: string | undefined | null, fallback: string) => (value ? value : fallback);

/** The `data` of POST /tickets, with the back end's defaults for what the guide left empty. */
export function createTicketBody(input: CreateTicketInput) {
  const [first, second] = input.sla_policy ?? [];
  return {
    data: {
      summary: input.summary,
      description: input.description,
      type: orDefault(input.type, "Uncategorized"),
      subtype: orDefault(input.subtype, "General"),
      item: orDefault(input.item, "Other"),
      sla_policy: { impact: orDefault(first?._raw?.impact, "Low"), workflow: orDefault(second?._raw?.workflow, "Low") },
      priority: { name: orDefault(first?._raw?.priority, "Medium") },
      ...(input.contact_id !== undefined ? { contact_id: input.contact_id } : {}),
    },
  };
}
