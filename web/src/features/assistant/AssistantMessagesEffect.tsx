import { useEffect, useRef } from "react";
import { useNavigate, useRouterState } from "@tanstack/react-router";
import { resolveAiUrl } from "@/lib/env";
import { assistantOrigin } from "./assistantAddress";
import { handleAssistantMessage } from "./assistantMessages";

/** Lets the assistant site open and refresh dashboards; messages from any other origin are ignored. */
export function AssistantMessagesEffect() {
  const navigate = useNavigate();
  const pathname = useRouterState({ select: (state) => state.location.pathname });
  const where = useRef({ pathname, navigate });
  useEffect(() => {
    where.current = { pathname, navigate };
  }, [pathname, navigate]);

  useEffect(() => {
    const origin = assistantOrigin(resolveAiUrl());
    if (!origin) return;
    const onMessage = (event: MessageEvent) => {
      if (event.origin !== origin) return;
      void handleAssistantMessage(event.data, {
        pathname: where.current.pathname,
        goTo: (path) => void where.current.navigate({ to: path }),
      });
    };
    window.addEventListener("message", onMessage);
    return () => window.removeEventListener("message", onMessage);
  }, []);
  return null;
}
