import { useMemo } from "react";
import { Provider } from "react-redux";
import { RouterProvider } from "@tanstack/react-router";
import { useAppSelector } from "@/lib/store";
import { store } from "@/lib/store";
import { ChunkErrorReloadEffect } from "@/app/ChunkErrorReloadEffect";
import { HostStartupEffect } from "@/app/host/HostStartupEffect";
import { ThemeProvider } from "@/components/layout/theme/ThemeProvider";
import { TitleBarLayout } from "@/app/layout/titlebar/TitleBarLayout";
// By path, not by front door: the doors also carry pages and menus that must stay out of the entry chunk.
import { GlobalDeepLinkHandler } from "@/features/auth-signin/GlobalDeepLinkHandler";
import { MicrosoftLoginDialog } from "@/features/auth-signin/MicrosoftLoginDialog";
import { LicenseBillingProvider } from "@/features/remote-access/LicenseBillingProvider";
import { PendingNotificationEffect } from "@/features/push/PendingNotificationEffect";
import { WebSocketProvider } from "@/features/realtime/WebSocketProvider";
import { DesktopUpdateEffect } from "@/features/updater/DesktopUpdateEffect";
import { StoreUpdatePrompt } from "@/features/updater/StoreUpdatePrompt";
import type { AppRouter } from "@/routes/router";
import type { RouteAuth } from "@/routes/routerContext";

function RouterWithSession({ router }: { router: AppRouter }) {
  const session = useAppSelector((state) => state.auth);
  const auth = useMemo<RouteAuth>(
    () => ({
      isAuthenticated: session.isAuthenticated,
      isInitialized: session.isInitialized,
      user: session.user,
      permissions: [...(session.user?.permissions ?? [])],
    }),
    [session.isAuthenticated, session.isInitialized, session.user],
  );
  return <RouterProvider router={router} context={{ auth, isPublic: false }} />;
}

/** The provider nest around the router. */
export function App({ router }: { router: AppRouter }) {
  return (
    <Provider store={store}>
      <LicenseBillingProvider>
        <ThemeProvider>
          <HostStartupEffect />
          <DesktopUpdateEffect />
          <PendingNotificationEffect />
          <ChunkErrorReloadEffect />
          <TitleBarLayout>
            <MicrosoftLoginDialog />
            <WebSocketProvider navigate={(options) => void router.navigate(options as never)}>
              <GlobalDeepLinkHandler />
              <RouterWithSession router={router} />
            </WebSocketProvider>
            <StoreUpdatePrompt />
          </TitleBarLayout>
        </ThemeProvider>
      </LicenseBillingProvider>
    </Provider>
  );
}
