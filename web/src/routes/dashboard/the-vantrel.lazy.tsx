import { createLazyRoute } from "@tanstack/react-router";
import { TheVantrelPage } from "@/features/assistant/TheVantrelPage";

export const Route = createLazyRoute("/dashboard/the-vantrel")({ component: TheVantrelPage });
