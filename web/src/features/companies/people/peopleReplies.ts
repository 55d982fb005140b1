import { z } from "zod/mini";
import { flag, optionalDateText, optionalNumber, optionalText, pagedListOf, record, type Reply } from "@/lib/api/replyShapes";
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
const companyUser: Reply<CompanyUser> = record(userShape);

const companyDevice: Reply<CompanyDevice> = record({
  id: z.number(),
  computer_name: z.pipe(
    z.nullish(z.string()),
    z.transform((value) => value ?? ""),
  ),
  is_online: flag,
  last_seen: optionalDateText,
  assigned_users: z.optional(z.array(companyUser)),
  operating_system: optionalText,
  network_address: optionalText,
});

export const devicePageReply = pagedListOf(companyDevice);

// The users call answers a bare list or a page of them.
export const usersReply = z.union([
  z.array(companyUser),
  record({ items: z.optional(z.array(companyUser)), total: optionalNumber, total_pages: optionalNumber }),
]);

export const assignmentReply = z.pipe(
  z.nullish(record({ success: z.optional(z.boolean()), message: optionalText })),
  z.transform((value) => value ?? {}),
);

export const licencesReply: Reply<LicenceSummary> = record({ in_use_slots: optionalNumber });

export const activeUsersReply: Reply<ActiveUsers> = record({
  count: optionalNumber,
  users: z.optional(z.array(record({ ...userShape, assigned_devices: z.optional(z.array(companyDevice)) }))),
  sources: z.optional(record({ billing_slots: optionalNumber, device_assignments: optionalNumber })),
});
