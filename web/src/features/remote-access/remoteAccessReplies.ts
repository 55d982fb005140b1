import { z } from "zod";
import { count, flag, optionalDateText, optionalNumber, optionalText, pagedListOf, record, text } from "@/lib/api/replyShapes";
import type { AssignedComputer, BillingSummary, CompanyDevice, Computer, RemoteUser, SeatSlot, UserAssignments } from "./types";

const user: z.ZodType<RemoteUser> = record({ id: z.number(), first_name: text, last_name: text, username: text });

const computer: z.ZodType<Computer> = record({
  id: z.number(),
  session_id: text,
  computer_name: text,
  is_online: flag,
  processor: text,
  total_memory_mb: count,
  operating_system: text,
  logged_on_user: optionalText,
  assigned_users: z
    .array(user)
    .nullish()
    .transform((value) => value ?? []),
});

export const computerPageReply = pagedListOf(computer);
export const usersReply = z.array(user);

const slot: z.ZodType<SeatSlot> = record({
  id: z.number(),
  slot_number: count,
  is_available: flag,
  current_user_id: z
    .number()
    .nullish()
    .transform((value) => value ?? null),
  created_at: text,
  last_freed_at: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  first_assigned_to_name: optionalText,
});

export const billingReply: z.ZodType<BillingSummary> = record({
  total_slots: optionalNumber,
  available_slots: optionalNumber,
  in_use_slots: optionalNumber,
  slots: z.array(slot).optional(),
});

const assignedComputer: z.ZodType<AssignedComputer> = record({
  id: z.number(),
  computer_name: text,
  is_online: flag,
  operating_system: text,
  network_address: text,
  status: optionalText,
});

export const assignmentsReply: z.ZodType<UserAssignments> = z
  .record(z.string(), z.array(assignedComputer))
  .nullish()
  .transform((value) => value ?? {});

// Read further by the licence rules, which take any list.
export const revokedReply = z.unknown();

export const connectReply = record({ url: optionalText });

export const removeAllReply = record({ removed: count, devices_processed: count });

const companyDevice: z.ZodType<CompanyDevice> = record({
  id: z.number(),
  computer_name: optionalText,
  is_online: flag,
  last_seen: optionalDateText,
  assigned_users: z.array(record({ id: z.number() })).optional(),
});

export const companyDevicesReply = record({
  items: z.array(companyDevice).optional(),
  total: optionalNumber,
  page: optionalNumber,
  total_pages: optionalNumber,
});
