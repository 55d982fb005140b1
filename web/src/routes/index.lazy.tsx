import { createLazyRoute } from "@tanstack/react-router";
import { LandingPage } from "@/pages/LandingPage";

export const Route = createLazyRoute("/")({ component: LandingPage });
