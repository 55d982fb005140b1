import type { Company, User } from "@/features/auth/types";
import { tokenExpiringIn } from "../jwt";
import { ALL_ADMIN_PERMISSIONS, makeUser } from "./users";

/** What the fake back end answers; tests change it and `resetFakeBackend` puts it back. */
export interface FakeBackendState {
  me: User;
  companies: Company[];
  meStatus: number;
  refreshStatus: number;
  refreshCalls: number;
  logoutStatus: number;
  impersonating: boolean;
  requests: { method: string; path: string; headers: Record<string, string> }[];
}

function initialState(): FakeBackendState {
  return {
    me: makeUser("ADMIN", ALL_ADMIN_PERMISSIONS),
    companies: [{ id: 1, name: "Northwind", is_primary: true }],
    meStatus: 200,
    refreshStatus: 200,
    refreshCalls: 0,
    logoutStatus: 200,
    impersonating: false,
    requests: [],
  };
}

export const fakeBackend: FakeBackendState = initialState();

export function resetFakeBackend(): void {
  Object.assign(fakeBackend, initialState());
}

export const freshAccessToken = () => tokenExpiringIn(3600);
