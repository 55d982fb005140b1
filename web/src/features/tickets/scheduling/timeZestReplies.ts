import { z } from "zod/mini";
import type { $ZodShape } from "zod/v4/core";
import { optionalFlag, optionalNumber, optionalText, record, text } from "@/lib/api/replyShapes";

// Every TimeZest reply may say `success` and carry an `error` text.
const reply = <Shape extends $ZodShape>(shape: Shape) => record({ success: optionalFlag, error: optionalText, ...shape });

export const configReply = reply({});

export const teamsReply = reply({
  teams: z.optional(z.array(record({ timezest_id: z.string(), internal_name: text, external_name: optionalText, team_type: text }))),
});

export const agentsReply = reply({
  agents: z.optional(z.array(record({ timezest_id: z.string(), name: text, email: text, role: text }))),
});

export const boardMappingsReply = reply({
  mappings: z.optional(
    z.array(
      record({
        board_id: z.number(),
        board_name: text,
        timezest_team_id: z.pipe(
          optionalText,
          z.transform((value) => value ?? null),
        ),
        timezest_team_name: z.pipe(
          optionalText,
          z.transform((value) => value ?? null),
        ),
      }),
    ),
  ),
});

export const syncReply = reply({
  teams_created: optionalNumber,
  teams_updated: optionalNumber,
  teams_deleted: optionalNumber,
  total_teams: optionalNumber,
  agents_created: optionalNumber,
  agents_updated: optionalNumber,
  agents_deleted: optionalNumber,
  agents_matched: optionalNumber,
  total_agents: optionalNumber,
});

export const schedulingReply = record({ success: z.boolean(), scheduling_url: optionalText, error: optionalText });
