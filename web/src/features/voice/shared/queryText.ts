type QueryValue = string | number | boolean | null | undefined;

/** "?k=v&..." of the keys that hold a value, in the given order; "" when none does. */
export function queryText(params: Record<string, QueryValue>): string {
  const search = new URLSearchParams();
  for (const [key, value] of Object.entries(params)) {
    if (value === undefined || value === null || value === "") continue;
    search.append(key, String(value));
  }
  const text = search.toString();
  return text ? `?${text}` : "";
}

/** The first of the texts that is not empty, else undefined. */
export function firstFilled(...texts: (string | number | undefined)[]): string | undefined {
  for (const text of texts) {
    if (text !== undefined && String(text) !== "") return String(text);
  }
  return undefined;
}
