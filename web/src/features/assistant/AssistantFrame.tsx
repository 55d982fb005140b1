import { useEffect, useRef, useState } from "react";
import { Spinner } from "@/components/ui/spinner";
import { replyText } from "@/lib/api/replyText";
import { messageOf } from "@/lib/api/conventions";
import { resolveAiUrl } from "@/lib/env";
import { assistantApi, type SsoPayload } from "./assistantApi";
import { assistantOrigin, bridgeAddress, LAST_CHAT_KEY } from "./assistantAddress";

const RETRY_MS = 5000;
const MAX_RELOADS = 3;

interface AssistantFrameProps {
  /** The chat route to open; without one the last stored route opens. */
  chatRoute?: string;
  onRouteChange?: (path: string) => void;
}

type BridgeMessage = { type?: string; path?: unknown };

/** The assistant site in a frame, signed on through its bridge page once both sides are ready. */
export function AssistantFrame({ chatRoute, onRouteChange }: AssistantFrameProps) {
  const [aiUrl] = useState(resolveAiUrl);
  const [address] = useState(() => bridgeAddress(aiUrl, window.location.origin, chatRoute || sessionStorage.getItem(LAST_CHAT_KEY)));
  const origin = assistantOrigin(aiUrl);
  const frame = useRef<HTMLIFrameElement>(null);
  const [payload, setPayload] = useState<SsoPayload | null>(null);
  const [bridgeReady, setBridgeReady] = useState(false);
  const [signedOn, setSignedOn] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const [reloads, setReloads] = useState(0);
  const sent = useRef(false);
  const routeChanged = useRef(onRouteChange);
  useEffect(() => {
    routeChanged.current = onRouteChange;
  }, [onRouteChange]);

  useEffect(() => {
    assistantApi
      .ssoToken()
      .then(setPayload)
      .catch((error: unknown) => {
        console.error("Failed to get AI SSO token:", error);
        setFailure(replyText(error, "", ["error"]) || messageOf(error, "Failed to authenticate"));
      });
  }, []);

  useEffect(() => {
    if (!origin) return;
    const onMessage = (event: MessageEvent<BridgeMessage>) => {
      if (event.origin !== origin || event.source !== frame.current?.contentWindow) return;
      const message = event.data ?? {};
      if (message.type === "bridge-ready" && !sent.current) setBridgeReady(true);
      else if (message.type === "sso-auth-complete") setSignedOn(true);
      else if (message.type === "route:change" && typeof message.path === "string") {
        sessionStorage.setItem(LAST_CHAT_KEY, message.path);
        routeChanged.current?.(message.path);
      }
    };
    window.addEventListener("message", onMessage);
    return () => window.removeEventListener("message", onMessage);
  }, [origin]);

  useEffect(() => {
    if (!payload || !bridgeReady || sent.current || !origin) return;
    sent.current = true;
    frame.current?.contentWindow?.postMessage({ type: "sso-auth", ...payload }, origin);
  }, [payload, bridgeReady, origin]);

  useEffect(() => {
    if (bridgeReady || failure) return;
    const timer = setTimeout(() => {
      if (reloads >= MAX_RELOADS) {
        setFailure("Unable to connect to The Vantrel. Please try again later.");
        return;
      }
      sent.current = false;
      setReloads((count) => count + 1);
    }, RETRY_MS);
    return () => clearTimeout(timer);
  }, [bridgeReady, failure, reloads]);

  if (failure) return <p className="p-6 text-sm text-red-600">{failure}</p>;
  return (
    <div className="relative h-full min-h-[60vh] w-full">
      {!signedOn && (
        <div className="absolute inset-0 z-10 flex items-center justify-center gap-2 bg-background/80 text-sm text-muted-foreground">
          <Spinner className="size-5" /> Connecting to The Vantrel...
        </div>
      )}
      <iframe
        key={reloads}
        ref={frame}
        title="The Vantrel"
        src={address}
        allow="clipboard-write"
        className="h-full min-h-[60vh] w-full border-0"
      />
    </div>
  );
}
