// Deployment overrides from /env-config.js; missing or empty means the built-in default.
export interface RuntimeEnv {
  VITE_API_URL?: string;
  VITE_WS_URL?: string;
  VITE_AI_URL?: string;
  VITE_PSA_URL?: string;
  VITE_PUBLIC_WEB_URL?: string;
  /** "true" in `make run`'s demo against the stand-in back end. */
  VITE_DEMO?: string;
}

declare global {
  interface Window {
    _env_?: RuntimeEnv;
  }
}

export function readEnv(key: keyof RuntimeEnv): string | undefined {
  const value = typeof window === "undefined" ? undefined : window._env_?.[key];
  return typeof value === "string" && value.trim() !== "" ? value.trim() : undefined;
}

const withoutTrailingSlash = (url: string) => url.replace(/\/+$/, "");

/** Whether the app runs against the demo back end of `make run`. */
export const isDemo = (): boolean => readEnv("VITE_DEMO") === "true";

export function resolveApiUrl(): string {
  return withoutTrailingSlash(readEnv("VITE_API_URL") ?? __DEFAULT_API_URL__);
}

/** Realtime base; undefined means "derive it from the back end's URL". */
export function resolveWsUrl(): string | undefined {
  const value = readEnv("VITE_WS_URL");
  return value ? withoutTrailingSlash(value) : undefined;
}

export function resolveAiUrl(): string {
  return readEnv("VITE_AI_URL") ?? __DEFAULT_AI_URL__;
}

/** The PSA (ConnectWise) site that ticket links open. */
export function resolvePsaUrl(): string {
  return withoutTrailingSlash(readEnv("VITE_PSA_URL") ?? __DEFAULT_PSA_URL__);
}

/**
 * The address customers open this web app at (survey links). Without the setting, the page's own origin
 * serves only when it is http(s): inside the desktop host the origin is the embedded-file scheme.
 */
export function resolvePublicWebUrl(origin: string = window.location.origin): string | null {
  const setting = readEnv("VITE_PUBLIC_WEB_URL");
  if (setting) return withoutTrailingSlash(setting);
  return /^https?:\/\//.test(origin) ? withoutTrailingSlash(origin) : null;
}
