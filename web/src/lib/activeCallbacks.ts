import { storageKeys } from "@/lib/storageKeys";

export type CallbackState = "active" | "disconnected" | "transferred" | "answered";

export interface ActiveCallback {
  call_id: string;
  ticket_id: string;
  ticket_summary: string;
  created_at: string;
  phone_number: string;
  state?: CallbackState;
}

export const CALLBACK_STATUS_CHANGED = "callbackStatusChanged";

/** The requested callbacks kept in this browser; a missing state reads as active. */
export function readActiveCallbacks(): ActiveCallback[] {
  const text = localStorage.getItem(storageKeys.activeCallbacks);
  if (!text) return [];
  try {
    const list = JSON.parse(text) as ActiveCallback[];
    if (!Array.isArray(list)) throw new Error("not a list");
    return list.map((callback) => ({ ...callback, state: callback.state ?? "active" }));
  } catch (error) {
    console.error("Error loading callbacks:", error);
    return [];
  }
}

/** Writes the whole list back and tells every listener in this document. */
export function writeActiveCallbacks(list: ActiveCallback[]): void {
  localStorage.setItem(storageKeys.activeCallbacks, JSON.stringify(list));
  window.dispatchEvent(new Event(CALLBACK_STATUS_CHANGED));
}

export function appendActiveCallback(callback: Omit<ActiveCallback, "state">): void {
  writeActiveCallbacks([...readActiveCallbacks(), callback]);
}

const withoutPrefix = (id: string) => id.replace(/^callback-/, "");

/** Whether two call ids name the same call, with or without the "callback-" prefix. */
export const sameCall = (a: string, b: string) => withoutPrefix(String(a)) === withoutPrefix(String(b));
