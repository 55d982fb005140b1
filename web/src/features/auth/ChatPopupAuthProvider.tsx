import { useEffect, useRef, type ReactNode } from "react";
import { useRouterState } from "@tanstack/react-router";
import { useAppDispatch, useAppSelector } from "@/lib/store";
import { httpStatus } from "@/lib/api/conventions";
import { decodeJwt, isTokenExpired } from "@/lib/api/jwt";
import { getAccessToken, getRefreshToken, removeStoredTokens } from "@/lib/session/tokenStorage";
import { isInsideHost } from "@/lib/host";
import { readJson, storageKeys } from "@/lib/storageKeys";
import { accountApi } from "./accountApi";
import { authService } from "@/lib/api/authService";
import { setAuthType, setCredentials, setInitialized } from "@/lib/session/authSlice";
import { storeSessionCopies } from "@/lib/session/sessionCopies";
import type { Company, User } from "@/lib/session/types";

const REFRESH_AHEAD_MS = 300_000;

const onAndroidHost = () => isInsideHost() && /android/i.test(navigator.userAgent);

/** Only a back end that rejects the tokens is a reason to forget them; outages are not. */
export function tokensRejected(error: unknown): boolean {
  const status = httpStatus(error);
  if (status === 401) return true;
  const message = error instanceof Error ? error.message : "";
  return status === undefined && /invalid token|no refresh token/i.test(message);
}

function forgetSession(): void {
  localStorage.removeItem(storageKeys.user);
  localStorage.removeItem(storageKeys.companies);
  localStorage.removeItem(storageKeys.authType);
  removeStoredTokens().catch((error) => console.error("Failed to remove stored tokens:", error));
}

/** Starts the session of the pop-out chat window and keeps its token fresh. */
export function ChatPopupAuthProvider({ children }: { children: ReactNode }) {
  const dispatch = useAppDispatch();
  const isInitialized = useAppSelector((state) => state.auth.isInitialized);
  const matches = useRouterState({ select: (state) => state.matches });
  const pathname = useRouterState({ select: (state) => state.location.pathname });
  const deepest = matches[matches.length - 1];
  const isPublic = Boolean((deepest?.context as { isPublic?: boolean } | undefined)?.isPublic);
  const intervalRef = useRef<ReturnType<typeof setInterval> | null>(null);

  useEffect(() => {
    const android = onAndroidHost();
    const periodicCheck = async () => {
      if (!(await getRefreshToken())) return;
      const exp = decodeJwt(await getAccessToken())?.exp;
      if (typeof exp === "number" && exp * 1000 - Date.now() > REFRESH_AHEAD_MS) return;
      try {
        const { access } = await authService.refreshToken(android ? 3 : 1);
        dispatch(setCredentials({ accessToken: access }));
      } catch (error) {
        console.error("Periodic token check failed:", error);
      }
    };
    const startInterval = () => {
      if (intervalRef.current) clearInterval(intervalRef.current);
      intervalRef.current = setInterval(periodicCheck, android ? 5 * 60_000 : 10 * 60_000);
    };

    const initialise = async () => {
      dispatch(setAuthType(isInsideHost() ? "jwt" : "session"));
      try {
        const user = readJson<User>(storageKeys.user);
        const access = await getAccessToken();
        if (user) {
          const companies = readJson<Company[]>(storageKeys.companies) ?? [];
          const valid = access && !isTokenExpired(access) ? access : undefined;
          dispatch(setCredentials({ user, companies, accessToken: valid }));
          if (!valid) {
            try {
              const { access: fresh } = await authService.refreshToken(android ? 3 : 2);
              dispatch(setCredentials({ accessToken: fresh }));
            } catch {
              // the GET /me below decides
            }
          }
        }
        if (isPublic && !pathname.startsWith("/chat-popup")) return;
        const me = await accountApi.getMe();
        dispatch(
          setCredentials({
            user: me.user,
            companies: me.companies,
            remoteAccess: me.remote_access ?? false,
            isOfficeOpen: me.is_office_open ?? false,
          }),
        );
        storeSessionCopies(me, { officeOpen: true });
        startInterval();
      } catch (error) {
        console.error("Chat window sign-in failed:", error);
        if (tokensRejected(error)) forgetSession();
      } finally {
        dispatch(setInitialized());
      }
    };
    void initialise();

    const onVisible = async () => {
      if (document.visibilityState !== "visible" || !(await getRefreshToken())) return;
      await periodicCheck();
      startInterval();
    };
    const onFocus = () => void periodicCheck();
    document.addEventListener("visibilitychange", onVisible);
    if (android) window.addEventListener("focus", onFocus);
    return () => {
      document.removeEventListener("visibilitychange", onVisible);
      window.removeEventListener("focus", onFocus);
      if (intervalRef.current) clearInterval(intervalRef.current);
    };
  }, [dispatch, isPublic, pathname]);

  if (!isInitialized)
    return <div className="flex h-full items-center justify-center text-muted-foreground">Initializing authentication...</div>;
  return <>{children}</>;
}
