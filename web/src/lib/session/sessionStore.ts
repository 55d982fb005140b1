import type { UnknownAction } from "@reduxjs/toolkit";
import { useSelector } from "react-redux";
import type { AuthState } from "./authSlice";

/** The part of the app's store the session code reads and writes. */
export interface SessionStore {
  getState(): { auth: AuthState };
  dispatch(action: UnknownAction): unknown;
}

let bound: SessionStore | undefined;

/** The app binds its store once at start; the session code stays below the app this way. */
export function bindSessionStore(store: SessionStore): void {
  bound = store;
}

export function sessionStore(): SessionStore {
  if (!bound) throw new Error("the session store is not bound");
  return bound;
}

export function useSessionSelector<T>(select: (auth: AuthState) => T): T {
  return useSelector((state: { auth: AuthState }) => select(state.auth));
}
