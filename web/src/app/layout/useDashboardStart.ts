import { useEffect, useState } from "react";
import { useAppDispatch, store } from "@/lib/store";
import { loadAppSettings, recalculateOfficeAndChatStatus } from "@/features/app-settings";
import { accountApi } from "@/features/auth";
import { checkAndRequestPushPermissions } from "@/features/push";
import { authService } from "@/lib/api/authService";
import { setChatQueueStatus, setCredentials } from "@/lib/session/authSlice";
import { removeSessionCopies, storeSessionCopies } from "@/lib/session/sessionCopies";
import { isTokenExpired } from "@/lib/api/jwt";
import { getAccessToken, getRefreshToken } from "@/lib/session/tokenStorage";
import { goToSignIn } from "@/lib/navigation";

export type StartPhase = "loading" | "fading" | "ready" | "failed";

const MINUTE = 60_000;

async function refreshIfTokensStoredButNotHeld() {
  if (store.getState().auth.accessToken) return;
  const [access, refresh] = await Promise.all([getAccessToken(), getRefreshToken()]);
  if (!access && !refresh) return;
  try {
    await authService.refreshToken();
  } catch (error) {
    console.error("Failed to initialize auth:", error);
  }
}

/** The layout's start sequence, then the periodic token and office-hours upkeep. */
export function useDashboardStart(): StartPhase {
  const dispatch = useAppDispatch();
  const [phase, setPhase] = useState<StartPhase>("loading");

  useEffect(() => {
    let cancelled = false;
    const timers: ReturnType<typeof setTimeout>[] = [];
    (async () => {
      try {
        await refreshIfTokensStoredButNotHeld();
        try {
          const me = await accountApi.getMe();
          dispatch(setCredentials({ user: me.user, companies: me.companies, remoteAccess: me.remote_access ?? false }));
          dispatch(setChatQueueStatus(Boolean(me.is_online_chat_agent)));
          storeSessionCopies(me);
        } catch (error) {
          console.error("Failed to load user data:", error);
          if (cancelled) return;
          setPhase("failed");
          removeSessionCopies();
          timers.push(setTimeout(goToSignIn, 1500));
          return;
        }
        await loadAppSettings(dispatch);
        void checkAndRequestPushPermissions();
      } catch (error) {
        console.error("Authentication or data initialization failed:", error);
      }
      if (cancelled) return;
      timers.push(setTimeout(() => setPhase("fading"), 200));
      timers.push(setTimeout(() => setPhase("ready"), 200 + 850));
    })();
    return () => {
      cancelled = true;
      timers.forEach(clearTimeout);
    };
  }, [dispatch]);

  useEffect(() => {
    dispatch(recalculateOfficeAndChatStatus());
    const timer = setInterval(() => {
      dispatch(recalculateOfficeAndChatStatus());
      if (isTokenExpired(store.getState().auth.accessToken) && store.getState().auth.authType === "jwt") {
        authService.refreshToken().catch((error) => console.error("Periodic token refresh failed:", error));
      }
    }, MINUTE);
    return () => clearInterval(timer);
  }, [dispatch]);

  return phase;
}
