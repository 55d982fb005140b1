import { createLazyRoute } from "@tanstack/react-router";
import { UnauthorizedPage } from "@/app/pages/UnauthorizedPage";

export const Route = createLazyRoute("/unauthorized")({ component: UnauthorizedPage });
