import { z } from "zod/mini";
import { count, flag, optionalDateText, optionalNumber, optionalText, pagedListOf, record, text, type Reply } from "@/lib/api/replyShapes";
import type { AssignedComputer, BillingSummary, CompanyDevice, Computer, RemoteUser, SeatSlot, UserAssignments } from "./types";

const user: Reply<RemoteUser> = record({ id: z.number(), first_name: text, last_name: text, username: text });

const computer: Reply<Computer> = record({
  id: z.number(),
  session_id: text,
  computer_name: text,
  is_online: flag,
  processor: text,
  total_memory_mb: count,
  operating_system: text,
  logged_on_user: optionalText,
  assigned_users: z.pipe(
    z.nullish(z.array(user)),
    z.transform((value) => value ?? []),
  ),
});

export const computerPageReply = pagedListOf(computer);
export const usersReply = z.array(user);

const slot: Reply<SeatSlot> = record({
  id: z.number(),
  slot_number: count,
  is_available: flag,
  current_user_id: z.pipe(
    z.nullish(z.number()),
    z.transform((value) => value ?? null),
  ),
  created_at: text,
  last_freed_at: z.pipe(
    z.nullish(z.string()),
    z.transform((value) => value ?? null),
  ),
  first_assigned_to_name: optionalText,
});

export const billingReply: Reply<BillingSummary> = record({
  total_slots: optionalNumber,
  available_slots: optionalNumber,
  in_use_slots: optionalNumber,
  slots: z.optional(z.array(slot)),
});

const assignedComputer: Reply<AssignedComputer> = record({
  id: z.number(),
  computer_name: text,
  is_online: flag,
  operating_system: text,
  network_address: text,
  status: optionalText,
});

export const assignmentsReply: Reply<UserAssignments> = z.pipe(
  z.nullish(z.record(z.string(), z.array(assignedComputer))),
  z.transform((value) => value ?? {}),
);

// Read further by the licence rules, which take any list.
export const revokedReply = z.unknown();

export const connectReply = record({ url: optionalText });

export const removeAllReply = record({ removed: count, devices_processed: count });

const companyDevice: Reply<CompanyDevice> = record({
  id: z.number(),
  computer_name: optionalText,
  is_online: flag,
  last_seen: optionalDateText,
  assigned_users: z.optional(z.array(record({ id: z.number() }))),
});

export const companyDevicesReply = record({
  items: z.optional(z.array(companyDevice)),
  total: optionalNumber,
  page: optionalNumber,
  total_pages: optionalNumber,
});
