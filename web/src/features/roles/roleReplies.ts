import { z } from "zod";
import { optionalText, record, text } from "@/lib/api/replyShapes";
import type { CustomRole, PermissionMap } from "./types";

const role: z.ZodType<CustomRole> = record({
  id: z.number(),
  name: text,
  description: optionalText,
  created_at: optionalText,
  role_type: z.enum(["CLIENT", "MEMBER"]).optional().catch(undefined),
});

export const rolesReply = record({
  items: z
    .array(role)
    .nullish()
    .transform((value) => value ?? []),
});

const permissionMap: z.ZodType<PermissionMap> = z.record(z.string(), record({ name: optionalText, enabled: z.boolean().catch(false) }));

export const permissionsReply = record({ permissions: permissionMap });
export const optionalPermissionsReply = record({ permissions: permissionMap.nullish().transform((value) => value ?? {}) });
