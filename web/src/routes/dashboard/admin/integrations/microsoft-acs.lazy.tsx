import { createLazyRoute } from "@tanstack/react-router";

// Declares the route only; the page has no content of its own.
export const Route = createLazyRoute("/dashboard/admin/integrations/microsoft-acs")({ component: () => null });
