import { z } from "zod/mini";
import { optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { CustomRole, PermissionMap } from "./types";

const role: Reply<CustomRole> = record({
  id: z.number(),
  name: text,
  description: optionalText,
  created_at: optionalText,
  role_type: z.catch(z.optional(z.enum(["CLIENT", "MEMBER"])), undefined),
});

export const rolesReply = record({
  items: z.pipe(
    z.nullish(z.array(role)),
    z.transform((value) => value ?? []),
  ),
});

const permissionMap: Reply<PermissionMap> = z.record(z.string(), record({ name: optionalText, enabled: z.catch(z.boolean(), false) }));

export const permissionsReply = record({ permissions: permissionMap });
export const optionalPermissionsReply = record({
  permissions: z.pipe(
    z.nullish(permissionMap),
    z.transform((value) => value ?? {}),
  ),
});
