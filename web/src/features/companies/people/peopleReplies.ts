import { z } from "zod";
import { flag, optionalDateText, optionalNumber, optionalText, pagedListOf, record } from "@/lib/api/replyShapes";
import type { ActiveUsers, CompanyDevice, CompanyUser, LicenceSummary } from "./peopleTypes";

const userShape = {
  id: z.number(),
  uuid: optionalText,
  first_name: optionalText,
  last_name: optionalText,
  email: optionalText,
  username: optionalText,
  role: optionalText,
};
const companyUser: z.ZodType<CompanyUser> = record(userShape);

const companyDevice: z.ZodType<CompanyDevice> = record({
  id: z.number(),
  computer_name: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  is_online: flag,
  last_seen: optionalDateText,
  assigned_users: z.array(companyUser).optional(),
  operating_system: optionalText,
  network_address: optionalText,
});

export const devicePageReply = pagedListOf(companyDevice);

// The users call answers a bare list or a page of them.
export const usersReply = z.union([
  z.array(companyUser),
  record({ items: z.array(companyUser).optional(), total: optionalNumber, total_pages: optionalNumber }),
]);

export const assignmentReply = record({ success: z.boolean().optional(), message: optionalText })
  .nullish()
  .transform((value) => value ?? {});

export const licencesReply: z.ZodType<LicenceSummary> = record({ in_use_slots: optionalNumber });

export const activeUsersReply: z.ZodType<ActiveUsers> = record({
  count: optionalNumber,
  users: z.array(record({ ...userShape, assigned_devices: z.array(companyDevice).optional() })).optional(),
  sources: record({ billing_slots: optionalNumber, device_assignments: optionalNumber }).optional(),
});
