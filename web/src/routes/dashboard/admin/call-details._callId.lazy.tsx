import { createLazyRoute } from "@tanstack/react-router";
import { CallDetailsPage } from "@/features/voice/details/CallDetailsPage";

export const Route = createLazyRoute("/dashboard/admin/call-details/$callId")({ component: Page });

function Page() {
  const { callId } = Route.useParams();
  return <CallDetailsPage callId={callId} />;
}
