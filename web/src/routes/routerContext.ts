import type { User } from "@/features/auth/types";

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
