import { useCallback } from "react";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { AssistantFrame } from "./AssistantFrame";

/** The assistant at full size; its current chat route is kept in the address as `chat`. */
export function TheVantrelPage() {
  const { chat } = useSearch({ strict: false }) as { chat?: string };
  const navigate = useNavigate();
  const followRoute = useCallback(
    (path: string) => void navigate({ to: ".", search: path === "/" ? {} : { chat: path }, replace: true } as never),
    [navigate],
  );
  return (
    <div className="h-full p-2">
      <AssistantFrame chatRoute={chat || undefined} onRouteChange={followRoute} />
    </div>
  );
}
