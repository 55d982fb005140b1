import { createLazyRoute } from "@tanstack/react-router";
import { SessionDetailsPage } from "@/features/voice/details/SessionDetailsPage";

export const Route = createLazyRoute("/dashboard/admin/session-details/$sessionId")({ component: Page });

function Page() {
  const { sessionId } = Route.useParams();
  return <SessionDetailsPage sessionId={sessionId} />;
}
