type Value = string | number | boolean | null | undefined;

/** "?k=v&..." of the entries that hold a value, in order; repeated keys allowed. "" when none. */
export function queryText(entries: [string, Value][]): string {
  const search = new URLSearchParams();
  for (const [key, value] of entries) if (value !== undefined && value !== null && value !== "") search.append(key, String(value));
  const text = search.toString();
  return text ? `?${text}` : "";
}
