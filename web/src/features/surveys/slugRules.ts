export const SLUG_RULE = /^[a-z0-9]+(?:-[a-z0-9]+)*$/;

/** Lower case, every run of other characters turned into one "-", no "-" at either end. */
export function slugFromName(name: string): string {
  return name
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "");
}

/** What typing into the slug box keeps. */
export function cleanSlugInput(text: string): string {
  return text.toLowerCase().replace(/[^a-z0-9-]/g, "");
}
