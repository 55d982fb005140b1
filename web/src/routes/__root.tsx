import { createRootRouteWithContext, Outlet } from "@tanstack/react-router";
import { AppToaster } from "@/components/ui/toaster";
import { CompanyProvider } from "@/components/routing/CompanyProvider";
import { DeepLinkProcessor } from "@/features/auth-signin/DeepLinkProcessor";
import { useResolvedTheme } from "@/components/layout/theme/ThemeProvider";
import { NotFoundPage } from "@/app/pages/NotFoundPage";
import { RootErrorComponent } from "@/app/pages/RootErrorComponent";
import { publicRoute } from "./guards";
import type { RouterContext } from "./routerContext";

function RootComponent() {
  const theme = useResolvedTheme();
  return (
    <CompanyProvider>
      <DeepLinkProcessor />
      <Outlet />
      <AppToaster theme={theme} />
    </CompanyProvider>
  );
}

export const rootRoute = createRootRouteWithContext<RouterContext>()({
  beforeLoad: publicRoute,
  component: RootComponent,
  notFoundComponent: NotFoundPage,
  errorComponent: RootErrorComponent,
});
