import { createRoute, type AnyRoute, type LazyRoute } from "@tanstack/react-router";
import type { GuardArgs } from "./guards";

type Guard = (args: GuardArgs) => unknown;
type LazyModule = Promise<{ Route: LazyRoute<AnyRoute> }>;

interface LazyPageOptions {
  beforeLoad?: Guard;
  validateSearch?: (raw: Record<string, unknown>) => unknown;
}

/** A route whose page module loads on demand. */
export function lazyPage(getParentRoute: () => AnyRoute, path: string, load: () => LazyModule, options: LazyPageOptions = {}): AnyRoute {
  // The route table is built from data, so the per-path generics of createRoute are not kept.
  const route = createRoute({ getParentRoute, path, ...options } as Parameters<typeof createRoute>[0]) as unknown as AnyRoute;
  return route.lazy(() => load().then((module) => module.Route));
}
