import { createLazyRoute } from "@tanstack/react-router";
import { BoardsSettingsPage } from "@/features/boards/BoardsSettingsPage";

export const Route = createLazyRoute("/dashboard/admin/settings/boards")({ component: BoardsSettingsPage });
