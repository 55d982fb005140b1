import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/microsoft/callback")({ component: MicrosoftSignInPage });

function MicrosoftSignInPage() {
  return (
    <FeaturePlaceholder title="Microsoft Sign-In" />
  );
}
