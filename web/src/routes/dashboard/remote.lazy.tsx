import { createLazyRoute } from "@tanstack/react-router";
import { RemoteComputersPage } from "@/features/remote-access/RemoteComputersPage";

export const Route = createLazyRoute("/dashboard/remote")({ component: RemoteComputersPage });
