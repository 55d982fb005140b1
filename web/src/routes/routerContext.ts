import type { User } from "@/lib/session/types";

export interface RouteAuth {
  isAuthenticated: boolean;
  isInitialized: boolean;
  user: User | null;
  permissions: string[];
}

export interface RouterContext {
  auth: RouteAuth | undefined;
  isPublic: boolean;
}
