import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/admin/settings/boards")({ component: BoardsPage });

function BoardsPage() {
  return <FeaturePlaceholder title="Boards" />;
}
