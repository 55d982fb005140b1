import type { Company, PsaCompany } from "./api/companyTypes";

/** "1 device", "2 devices". */
export const counted = (count: number, word: string) => `${count} ${word}${count === 1 ? "" : "s"}`;

const present = (parts: (string | null | undefined)[]) => parts.filter((part): part is string => Boolean(part));

/** A PSA search result's address: lines, then "{city}, {state} {zip}" or what of them is set. */
export function psaAddress(company: PsaCompany): string {
  const { city, state, zip } = company;
  const place = city && state ? `${city}, ${state}${zip ? ` ${zip}` : ""}` : present([city, state, zip]).join(" ");
  return present([company.addressLine1, company.addressLine2, place]).join(", ");
}

/** A company's address; empty when nothing of it is set. */
export function companyAddress(company: Pick<Company, "address_line1" | "address_line2" | "city" | "state_identifier" | "zip">): string {
  const { city, state_identifier: state, zip } = company;
  const place = city || state || zip ? `${city ?? ""}, ${state ?? ""} ${zip ?? ""}`.replace(/^[\s,]+|[\s,]+$/g, "") : "";
  return present([company.address_line1, company.address_line2, place]).join(", ");
}

/** The list's "Client Score" cell: "4.3 / 5 (12)", or null for "—". */
export function clientScoreText(score: number | null | undefined, responses: number | undefined): string | null {
  if (!responses || score === null || score === undefined) return null;
  return `${score.toFixed(1)} / 5 (${responses})`;
}

/** The details view's score line: "4.3 / 5 (12 responses)", or only the count without a score. */
export function surveyScoreText(overall: number | null, responses: number): string {
  const count = `${responses.toLocaleString()} response${responses === 1 ? "" : "s"}`;
  return responses === 0 || overall === null ? count : `${overall.toFixed(1)} / 5 (${count})`;
}

/** The names of the restrictions a company has set. */
export function restrictionNames(
  company: Pick<Company, "restrict_registration" | "restrict_login" | "restrict_as_default">,
  short = false,
) {
  return present([
    company.restrict_registration ? (short ? "Registration" : "Registration restricted") : null,
    company.restrict_login ? (short ? "Login" : "Login restricted") : null,
    company.restrict_as_default ? (short ? "Default" : "Default usage restricted") : null,
  ]);
}
