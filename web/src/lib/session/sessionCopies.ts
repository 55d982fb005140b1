import { storageKeys, writeJson } from "@/lib/storageKeys";
import type { MeResponse } from "./types";

/** Writes the localStorage copies of an answer of GET /me. */
export function storeSessionCopies(me: MeResponse, options: { officeOpen?: boolean } = {}): void {
  writeJson(storageKeys.user, me.user);
  writeJson(storageKeys.companies, me.companies ?? []);
  writeJson(storageKeys.remoteAccess, me.remote_access ?? false);
  if (options.officeOpen) writeJson(storageKeys.isOfficeOpen, me.is_office_open ?? false);
}

export function removeSessionCopies(): void {
  localStorage.removeItem(storageKeys.user);
  localStorage.removeItem(storageKeys.companies);
  localStorage.removeItem(storageKeys.remoteAccess);
}
