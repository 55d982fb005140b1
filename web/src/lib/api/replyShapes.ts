import { z } from "zod/mini";
import type { $ZodType } from "zod/v4/core";
import type { PagedList, PsaList, SuccessMessage } from "./conventions";

// Building blocks for the reply schemas of every area: lenient on what no screen relies on
// (extra fields pass, missing optional ones take their defaults), strict on what it does.

/** A schema whose parsed value is a `T`: what every reply schema is declared as. */
export type Reply<T> = $ZodType<T>;

/** An object whose unknown fields pass through untouched. */
export const record = z.looseObject;

/** An identifier: the back end sends numbers or texts. */
export const id = z.union([z.number(), z.string()]);

// Optional fields: missing, null or of another type all read as absent, so no screen meets a surprise.
export const optionalText = z.catch(z.optional(z.string()), undefined);
export const optionalNumber = z.catch(z.optional(z.number()), undefined);
export const optionalFlag = z.catch(z.optional(z.boolean()), undefined);

const isDateTime = (value: string) => !Number.isNaN(Date.parse(value));

/** A date-time text a screen formats: it must read as a date. */
export const dateText = z.string().check(z.refine(isDateTime, "not a date-time"));

/** An optional date-time text: missing, null or unreadable all read as absent, so no screen formats an invalid date. */
export const optionalDateText = z.pipe(
  z.optional(z.unknown()),
  z.transform((value) => (typeof value === "string" && isDateTime(value) ? value : undefined)),
);

/** Text a screen shows: missing or null reads as "". */
export const text = z.pipe(
  z.nullish(z.string()),
  z.transform((value) => value ?? ""),
);

/** A count or amount: missing or null reads as 0. */
export const count = z.pipe(
  z.nullish(z.number()),
  z.transform((value) => value ?? 0),
);

/** A flag: missing or null reads as false. */
export const flag = z.pipe(
  z.nullish(z.boolean()),
  z.transform((value) => value ?? false),
);

/** A list: missing or null reads as empty; present, every entry must match. */
export const listOr = <T>(item: Reply<T>) =>
  z.pipe(
    z.nullish(z.array(item)),
    z.transform((value) => value ?? []),
  );

/** A paged list: `items` must be a list; the counts default from it. */
export const pagedListOf = <T>(item: Reply<T>): Reply<PagedList<T>> =>
  z.pipe(
    record({
      items: z.array(item),
      total: z.nullish(z.number()),
      page: z.nullish(z.number()),
      total_pages: z.nullish(z.number()),
    }),
    z.transform((list) => ({
      ...list,
      total: list.total ?? list.items.length,
      page: list.page ?? 1,
      total_pages: list.total_pages ?? (list.items.length > 0 ? 1 : 0),
    })),
  );

/** A list relayed from the PSA: `results` must be a list. */
export const psaListOf = <T>(item: Reply<T>): Reply<PsaList<T>> =>
  z.pipe(
    record({
      count: z.nullish(z.number()),
      next: z.nullish(z.string()),
      previous: z.nullish(z.string()),
      results: z.array(item),
    }),
    z.transform((list) => ({
      ...list,
      count: list.count ?? list.results.length,
      next: list.next ?? null,
      previous: list.previous ?? null,
    })),
  );

/** The {success, message} answer of many writes; a missing message reads as "". */
export const successMessage: Reply<SuccessMessage> = record({ success: z.boolean(), message: text });

/** A reply whose body nobody reads: anything goes. */
export const anyReply = z.unknown();
