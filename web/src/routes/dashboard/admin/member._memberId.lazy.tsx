import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/member/$memberId")({ component: MemberPage });

function MemberPage() {
  return <FeaturePlaceholder title="Member" />;
}
