import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/register")({ component: RegisterPage });

function RegisterPage() {
  return (
    <FeaturePlaceholder title="Register" />
  );
}
