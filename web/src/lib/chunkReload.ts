import { appSettingsDefaults } from "./settings";

// Texts of a failed lazy-module load (a newer build replaced the modules).
export const ROUTER_CHUNK_TEXTS = ["Failed to fetch dynamically imported module", "Loading chunk", "ChunkLoadError"];
export const PAGE_CHUNK_TEXTS = [...ROUTER_CHUNK_TEXTS, "Loading CSS chunk"];
export const WINDOW_CHUNK_TEXTS = ["Failed to fetch dynamically imported module", "Loading chunk", "Loading CSS chunk"];

export function errorMessage(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === "string") return error;
  return "";
}

export function isChunkLoadError(error: unknown, texts: string[] = PAGE_CHUNK_TEXTS, ignoreCase = false): boolean {
  const message = ignoreCase ? errorMessage(error).toLowerCase() : errorMessage(error);
  return texts.some((text) => message.includes(ignoreCase ? text.toLowerCase() : text));
}

const RELOAD_KEY = "chunk_reload_version";

/**
 * Claims the one reload this application version may make for a failed module load.
 * A second failure after that reload shows the error page instead of looping.
 */
export function claimChunkReload(version: string = appSettingsDefaults.appVersion): boolean {
  try {
    if (sessionStorage.getItem(RELOAD_KEY) === version) return false;
    sessionStorage.setItem(RELOAD_KEY, version);
    return true;
  } catch {
    return false;
  }
}
