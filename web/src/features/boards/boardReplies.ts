import { z } from "zod/mini";
import { flag, optionalNumber, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";
import type { Board, BulkJobStatus, BulkUpdateAnswer, CompanyRow, CompanyType } from "./boardTypes";

const named = record({ id: z.number(), name: text });

export const boardsReply: Reply<Board[]> = z.pipe(
  z.nullish(z.array(named)),
  z.transform((value) => value ?? []),
);
export const companyTypesReply: Reply<CompanyType[]> = boardsReply;

const companyRow: Reply<CompanyRow> = record({ id: z.number(), name: text, identifier: text, default_board_name: optionalText });

export const companyPageReply = record({
  items: z.optional(z.array(companyRow)),
  total_pages: optionalNumber,
  total: optionalNumber,
});

export const bulkStatusReply: Reply<BulkJobStatus> = record({
  is_running: flag,
  message: optionalText,
  elapsed_seconds: optionalNumber,
});

export const bulkUpdateReply: Reply<BulkUpdateAnswer> = record({
  success: z.boolean(),
  message: optionalText,
  action: z.catch(z.optional(z.enum(["add", "remove"])), undefined),
  boards_count: optionalNumber,
  excluded_companies_count: optionalNumber,
  error: optionalText,
});

export const defaultBoardReply = record({ success: z.boolean(), updated_count: optionalNumber, error: optionalText });
