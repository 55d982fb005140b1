import { z } from "zod";
import { flag, optionalNumber, optionalText, record, text } from "@/lib/api/replyShapes";
import type { Board, BulkJobStatus, BulkUpdateAnswer, CompanyRow, CompanyType } from "./boardTypes";

const named = record({ id: z.number(), name: text });

export const boardsReply: z.ZodType<Board[]> = z
  .array(named)
  .nullish()
  .transform((value) => value ?? []);
export const companyTypesReply: z.ZodType<CompanyType[]> = boardsReply;

const companyRow: z.ZodType<CompanyRow> = record({ id: z.number(), name: text, identifier: text, default_board_name: optionalText });

export const companyPageReply = record({
  items: z.array(companyRow).optional(),
  total_pages: optionalNumber,
  total: optionalNumber,
});

export const bulkStatusReply: z.ZodType<BulkJobStatus> = record({
  is_running: flag,
  message: optionalText,
  elapsed_seconds: optionalNumber,
});

export const bulkUpdateReply: z.ZodType<BulkUpdateAnswer> = record({
  success: z.boolean(),
  message: optionalText,
  action: z.enum(["add", "remove"]).optional().catch(undefined),
  boards_count: optionalNumber,
  excluded_companies_count: optionalNumber,
  error: optionalText,
});

export const defaultBoardReply = record({ success: z.boolean(), updated_count: optionalNumber, error: optionalText });
