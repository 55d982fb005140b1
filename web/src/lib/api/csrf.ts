export function readCookie(name: string): string | null {
  for (const part of document.cookie.split(";")) {
    const [rawKey, ...rest] = part.trim().split("=");
    if (rawKey === name) return decodeURIComponent(rest.join("="));
  }
  return null;
}

export const csrfToken = () => readCookie("csrftoken") || null;

export const UNSAFE_METHODS = ["post", "put", "delete", "patch"];
