import { readJson, storageKeys } from "@/lib/storageKeys";

export const phoneDigits = (text: string | null | undefined) => (text ?? "").replace(/\D/g, "");

/** "(555) 123-4567" for exactly ten digits; otherwise the first ten digits as they are. */
export function formatPhone(text: string | null | undefined): string {
  const digits = phoneDigits(text).slice(0, 10);
  return digits.length === 10 ? `(${digits.slice(0, 3)}) ${digits.slice(3, 6)}-${digits.slice(6)}` : digits;
}

function cacheKey(): string | null {
  const user = readJson<{ uuid?: string; id?: number | string }>(storageKeys.user);
  const id = user?.uuid ?? user?.id;
  return id === undefined || id === null ? null : `cachedPhoneNumber_${id}`;
}

export function readCachedPhone(): string {
  try {
    const key = cacheKey();
    return (key && localStorage.getItem(key)) || "";
  } catch (error) {
    console.error("Error retrieving cached phone number:", error);
    return "";
  }
}

export function cachePhone(digits: string): void {
  try {
    const key = cacheKey();
    if (key) localStorage.setItem(key, digits);
  } catch (error) {
    console.error("Error saving phone number to cache:", error);
  }
}
