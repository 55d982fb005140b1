import { RefreshGuard } from "@/lib/session/refreshGuard";

export interface TokenPair {
  access: string;
  refresh?: string;
}

/** Guard of authService.refreshToken; apiClient waits on it before sending. */
export const serviceGuard = new RefreshGuard<TokenPair>();
