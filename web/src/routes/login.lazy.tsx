import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/login")({ component: SignInPage });

function SignInPage() {
  return (
    <FeaturePlaceholder title="Sign In" />
  );
}
