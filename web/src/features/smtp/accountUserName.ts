/** The relay accepts only lower-case letters, digits, dots, underscores and hyphens in an account's user name. */
export function toAccountUserName(text: string): string {
  return text.toLowerCase().replace(/[^a-z0-9._-]/g, "");
}
