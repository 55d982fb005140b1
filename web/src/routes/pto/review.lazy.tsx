import { createLazyRoute } from "@tanstack/react-router";
import { ReviewPage } from "@/features/time-off/ReviewPage";

export const Route = createLazyRoute("/pto/review")({ component: ReviewPage });
