import { createSlice, type PayloadAction } from "@reduxjs/toolkit";
import { isInsideHost } from "@/lib/host";
import { readJson, storageKeys } from "@/lib/storageKeys";
import type { AuthType, ChatQueueEntry, Company, User } from "./types";

export interface AuthState {
  isAuthenticated: boolean;
  isInitialized: boolean;
  authType: AuthType;
  accessToken: string | null;
  user: User | null;
  companies: Company[];
  remoteAccess: boolean;
  isOfficeOpen: boolean;
  isLoading: boolean;
  chatQueue: { isSignedIn: boolean; queues: ChatQueueEntry[]; isLoading: boolean };
}

const readBoolean = (key: string) => readJson<unknown>(key) === true;

function readStoredUser(): User | null {
  const user = readJson<User>(storageKeys.user);
  return user && typeof user === "object" ? user : null;
}

export function initialAuthState(): AuthState {
  const authType: AuthType = isInsideHost() ? "jwt" : "session";
  const user = readStoredUser();
  return {
    isAuthenticated: authType === "session" && user !== null,
    isInitialized: false,
    authType,
    accessToken: null,
    user,
    companies: [],
    remoteAccess: readBoolean(storageKeys.remoteAccess),
    isOfficeOpen: readBoolean(storageKeys.isOfficeOpen),
    isLoading: true,
    chatQueue: { isSignedIn: false, queues: [], isLoading: true },
  };
}

export interface Credentials {
  user?: User | null;
  companies?: Company[];
  accessToken?: string | null;
  remoteAccess?: boolean;
  isOfficeOpen?: boolean;
}

const anySignedIn = (queues: ChatQueueEntry[]) => queues.some((queue) => queue.is_signed_in);

// Reducers stay pure; the localStorage copies are written by the session listener.
const authSlice = createSlice({
  name: "auth",
  initialState: initialAuthState,
  reducers: {
    setCredentials(state, { payload }: PayloadAction<Credentials>) {
      if (payload.user) state.user = payload.user;
      if (payload.companies && payload.companies.length > 0) state.companies = payload.companies;
      if (payload.accessToken) state.accessToken = payload.accessToken;
      if (payload.remoteAccess !== undefined) state.remoteAccess = payload.remoteAccess;
      if (payload.isOfficeOpen !== undefined) state.isOfficeOpen = payload.isOfficeOpen;
      state.isLoading = false;
      state.isAuthenticated = true;
    },
    setAuthType(state, { payload }: PayloadAction<AuthType>) {
      state.authType = payload;
    },
    logout(state) {
      state.user = null;
      state.accessToken = null;
      state.isAuthenticated = false;
      state.remoteAccess = false;
      state.isOfficeOpen = false;
      state.chatQueue = { isSignedIn: false, queues: [], isLoading: false };
    },
    setInitialized(state) {
      state.isInitialized = true;
      if (state.user) state.isAuthenticated = true;
    },
    setChatQueueStatus(state, { payload }: PayloadAction<boolean>) {
      state.chatQueue.isSignedIn = payload;
    },
    setChatQueues(state, { payload }: PayloadAction<ChatQueueEntry[]>) {
      state.chatQueue.queues = payload;
      state.chatQueue.isLoading = false;
      state.chatQueue.isSignedIn = anySignedIn(payload);
    },
    updateChatQueueSignIn(state, { payload }: PayloadAction<{ queue_id: number; is_signed_in: boolean }>) {
      const entry = state.chatQueue.queues.find((queue) => queue.queue_id === payload.queue_id);
      if (entry) entry.is_signed_in = payload.is_signed_in;
      state.chatQueue.isSignedIn = anySignedIn(state.chatQueue.queues);
    },
    addChatQueue(state, { payload }: PayloadAction<ChatQueueEntry>) {
      if (!state.chatQueue.queues.some((queue) => queue.queue_id === payload.queue_id)) state.chatQueue.queues.push(payload);
    },
    removeChatQueue(state, { payload }: PayloadAction<number>) {
      state.chatQueue.queues = state.chatQueue.queues.filter((queue) => queue.queue_id !== payload);
      state.chatQueue.isSignedIn = anySignedIn(state.chatQueue.queues);
    },
  },
});

export const {
  setCredentials,
  setAuthType,
  logout,
  setInitialized,
  setChatQueueStatus,
  setChatQueues,
  updateChatQueueSignIn,
  addChatQueue,
  removeChatQueue,
} = authSlice.actions;
export const authReducer = authSlice.reducer;

type WithAuth = { auth: AuthState };
const permissionsOf = (state: WithAuth) => state.auth.user?.permissions ?? null;

export const hasPermission = (state: WithAuth, permission: string) => permissionsOf(state)?.includes(permission) ?? false;
export const hasAnyPermission = (state: WithAuth, permissions: string[]) =>
  permissions.some((permission) => hasPermission(state, permission));
export const hasAllPermissions = (state: WithAuth, permissions: string[]) => {
  const own = permissionsOf(state);
  return own !== null && permissions.every((permission) => own.includes(permission));
};
