import { createLazyRoute, useSearch } from "@tanstack/react-router";
import { ReviewPage } from "@/features/time-off/ReviewPage";

export const Route = createLazyRoute("/pto/review")({ component: EmailDecisionPage });

function EmailDecisionPage() {
  const { token } = useSearch({ strict: false }) as { token?: string };
  return <ReviewPage token={token ?? ""} />;
}
