import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/pto/review")({ component: TimeOffReviewPage });

function TimeOffReviewPage() {
  return <FeaturePlaceholder title="Time-Off Review" />;
}
