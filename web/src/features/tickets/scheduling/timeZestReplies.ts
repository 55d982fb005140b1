import { z } from "zod";
import { optionalFlag, optionalNumber, optionalText, record, text } from "@/lib/api/replyShapes";

// Every TimeZest reply may say `success` and carry an `error` text.
const reply = <Shape extends z.ZodRawShape>(shape: Shape) => record({ success: optionalFlag, error: optionalText, ...shape });

export const configReply = reply({});

export const teamsReply = reply({
  teams: z.array(record({ timezest_id: z.string(), internal_name: text, external_name: optionalText, team_type: text })).optional(),
});

export const agentsReply = reply({
  agents: z.array(record({ timezest_id: z.string(), name: text, email: text, role: text })).optional(),
});

export const boardMappingsReply = reply({
  mappings: z
    .array(
      record({
        board_id: z.number(),
        board_name: text,
        timezest_team_id: optionalText.transform((value) => value ?? null),
        timezest_team_name: optionalText.transform((value) => value ?? null),
      }),
    )
    .optional(),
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
