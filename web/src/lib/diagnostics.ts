// Diagnostic logs for support sessions. Off in every build: their calls record nothing.
const DIAGNOSTICS_ENABLED = false;
const MAX_ENTRIES = 100;
const AUTH_LOG_KEY = "auth_logs";

export interface DiagnosticEntry {
  at: string;
  category: string;
  message: string;
  details?: unknown;
}

const entry = (category: string, message: string, details?: unknown): DiagnosticEntry => ({
  at: new Date().toISOString(),
  category,
  message,
  details,
});

/** Authentication events, newest first, kept in localStorage "auth_logs". */
export const AuthLogger = {
  enabled: DIAGNOSTICS_ENABLED,
  log(message: string, details?: unknown): void {
    if (!DIAGNOSTICS_ENABLED) return;
    const kept = AuthLogger.entries();
    localStorage.setItem(AUTH_LOG_KEY, JSON.stringify([entry("auth", message, details), ...kept].slice(0, MAX_ENTRIES)));
  },
  entries(): DiagnosticEntry[] {
    if (!DIAGNOSTICS_ENABLED) return [];
    try {
      return JSON.parse(localStorage.getItem(AUTH_LOG_KEY) ?? "[]") as DiagnosticEntry[];
    } catch {
      return [];
    }
  },
};

const appEntries: DiagnosticEntry[] = [];

/** Categorised application events, in memory. */
export const AppLogger = {
  enabled: DIAGNOSTICS_ENABLED,
  log(category: string, message: string, details?: unknown): void {
    if (!DIAGNOSTICS_ENABLED) return;
    appEntries.unshift(entry(category, message, details));
    appEntries.length = Math.min(appEntries.length, MAX_ENTRIES);
  },
  entries: (): readonly DiagnosticEntry[] => appEntries,
};
