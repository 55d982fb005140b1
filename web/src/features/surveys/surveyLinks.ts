import { resolvePublicWebUrl } from "@/lib/env";

const MERGE_FIELDS = "?firstName=[contactfirstname]&lastName=[contactlastname]&email=[contactemail]&ticket=[srnumber]";

/** The link ConnectWise mails to the contact, or null when no address customers can open is known. */
export function clientSurveyLink(slug: string, origin?: string): string | null {
  const base = resolvePublicWebUrl(origin);
  return base ? `${base}/survey/${slug}${MERGE_FIELDS}` : null;
}
