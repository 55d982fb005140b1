import { createRouter, type RouterHistory } from "@tanstack/react-router";
import { claimChunkReload, isChunkLoadError, ROUTER_CHUNK_TEXTS } from "@/lib/chunkReload";
import { pageNavigation } from "@/lib/navigation";
import { RootErrorComponent } from "@/pages/RootErrorComponent";
import { RouteLoading } from "@/pages/RouteLoading";
import { routeTree } from "./routeTree";
import { parsePlainSearch, stringifyPlainSearch } from "./searchSerialization";

export function createAppRouter(history?: RouterHistory) {
  return createRouter({
    routeTree,
    history,
    context: { auth: undefined, isPublic: false },
    defaultPreload: "intent",
    parseSearch: parsePlainSearch,
    stringifySearch: stringifyPlainSearch,
    defaultPendingComponent: RouteLoading,
    // A page that cannot render shows the error page in its own place: the frame, header and panes stay.
    defaultErrorComponent: RootErrorComponent,
    defaultOnCatch: (error) => {
      console.error("Router error:", error);
      if (isChunkLoadError(error, ROUTER_CHUNK_TEXTS) && claimChunkReload()) pageNavigation.reload();
    },
  });
}

export type AppRouter = ReturnType<typeof createAppRouter>;
