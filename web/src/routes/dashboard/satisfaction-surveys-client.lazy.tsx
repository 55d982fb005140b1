import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/satisfaction-surveys-client")({ component: ClientSurveysPage });

function ClientSurveysPage() {
  return <FeaturePlaceholder title="Client Surveys" />;
}
