// Everything before "/trigger/", then a token free of "/", "?" and "#", then at most a final "/".
const FULL_TRIGGER_URL = /^(.*)\/trigger\/([^/?#]+)\/?$/;

/** Splits a pasted full trigger address into its base and token; anything else gives null. */
export function splitTriggerUrl(text: string): { baseUrl: string; token: string } | null {
  const match = FULL_TRIGGER_URL.exec(text);
  return match ? { baseUrl: match[1], token: match[2] } : null;
}
