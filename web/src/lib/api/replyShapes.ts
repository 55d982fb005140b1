import { z } from "zod";
import type { PagedList, PsaList, SuccessMessage } from "./conventions";

// Building blocks for the reply schemas of every area: lenient on what no screen relies on
// (extra fields pass, missing optional ones take their defaults), strict on what it does.

/** An object whose unknown fields pass through untouched. */
export const record = z.looseObject;

/** An identifier: the back end sends numbers or texts. */
export const id = z.union([z.number(), z.string()]);

// Optional fields: missing, null or of another type all read as absent, so no screen meets a surprise.
export const optionalText = z.string().optional().catch(undefined);
export const optionalNumber = z.number().optional().catch(undefined);
export const optionalFlag = z.boolean().optional().catch(undefined);

const isDateTime = (value: string) => !Number.isNaN(Date.parse(value));

/** A date-time text a screen formats: it must read as a date. */
export const dateText = z.string().refine(isDateTime, "not a date-time");

/** An optional date-time text: missing, null or unreadable all read as absent, so no screen formats an invalid date. */
export const optionalDateText = z
  .unknown()
  .optional()
  .transform((value) => (typeof value === "string" && isDateTime(value) ? value : undefined));

/** Text a screen shows: missing or null reads as "". */
export const text = z
  .string()
  .nullish()
  .transform((value) => value ?? "");

/** A count or amount: missing or null reads as 0. */
export const count = z
  .number()
  .nullish()
  .transform((value) => value ?? 0);

/** A flag: missing or null reads as false. */
export const flag = z
  .boolean()
  .nullish()
  .transform((value) => value ?? false);

/** A list: missing or null reads as empty; present, every entry must match. */
export const listOr = <T>(item: z.ZodType<T>) =>
  z
    .array(item)
    .nullish()
    .transform((value) => value ?? []);

/** A paged list: `items` must be a list; the counts default from it. */
export const pagedListOf = <T>(item: z.ZodType<T>): z.ZodType<PagedList<T>> =>
  record({
    items: z.array(item),
    total: z.number().nullish(),
    page: z.number().nullish(),
    total_pages: z.number().nullish(),
  }).transform((list) => ({
    ...list,
    total: list.total ?? list.items.length,
    page: list.page ?? 1,
    total_pages: list.total_pages ?? (list.items.length > 0 ? 1 : 0),
  }));

/** A list relayed from the PSA: `results` must be a list. */
export const psaListOf = <T>(item: z.ZodType<T>): z.ZodType<PsaList<T>> =>
  record({
    count: z.number().nullish(),
    next: z.string().nullish(),
    previous: z.string().nullish(),
    results: z.array(item),
  }).transform((list) => ({
    ...list,
    count: list.count ?? list.results.length,
    next: list.next ?? null,
    previous: list.previous ?? null,
  }));

/** The {success, message} answer of many writes; a missing message reads as "". */
export const successMessage: z.ZodType<SuccessMessage> = record({ success: z.boolean(), message: text });

/** A reply whose body nobody reads: anything goes. */
export const anyReply = z.unknown();
