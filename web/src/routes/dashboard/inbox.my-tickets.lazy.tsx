import { createLazyRoute } from "@tanstack/react-router";
import { FeaturePlaceholder } from "@/components/layout/FeaturePlaceholder";

export const Route = createLazyRoute("/dashboard/inbox/my-tickets")({ component: MyTicketsPage });

function MyTicketsPage() {
  return <FeaturePlaceholder title="My Tickets" />;
}
