import { createLazyRoute } from "@tanstack/react-router";
import { UnauthorizedPage } from "@/pages/UnauthorizedPage";

export const Route = createLazyRoute("/unauthorized")({ component: UnauthorizedPage });
