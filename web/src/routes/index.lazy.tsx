import { createLazyRoute } from "@tanstack/react-router";
import { LandingPage } from "@/app/pages/LandingPage";

export const Route = createLazyRoute("/")({ component: LandingPage });
