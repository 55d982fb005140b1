import { useCallback, useEffect, useRef, useState } from "react";
import { useRouter } from "@tanstack/react-router";
import { httpStatus } from "@/lib/api/conventions";
import { ptoService } from "./ptoService";
import { stateOfPreview, stateOfPreviewFailure, stateOfSubmit, type ReviewState } from "./reviewStates";

export const AUTO_APPROVE_DELAY_MS = 2500;

/** The e-mail decision's states; the preview is asked once and an approval is sent once. */
export function useEmailDecision(token: string) {
  const router = useRouter();
  const [state, setState] = useState<ReviewState>(token ? { kind: "loading" } : { kind: "final", outcome: "invalid" });
  const previewAsked = useRef(false);
  const approvalSent = useRef(false);

  const askPreview = useCallback(async () => {
    setState({ kind: "loading" });
    try {
      setState(stateOfPreview(await ptoService.previewEmailAction(token)));
    } catch (error) {
      setState(stateOfPreviewFailure(httpStatus(error)));
    }
  }, [token]);

  const send = useCallback(
    async (approve: boolean, reason?: string) => {
      setState((current) => ("preview" in current ? { kind: "sending", preview: current.preview, approve } : current));
      let outcome;
      try {
        outcome = stateOfSubmit(await ptoService.submitEmailAction(token, reason), approve, reason);
      } catch (error) {
        outcome = stateOfSubmit({ status: httpStatus(error) }, approve, reason);
      }
      // The token is spent or useless now; keep it out of history and shared addresses.
      if (outcome.stripQuery) router.history.replace("/pto/review");
      setState(outcome.state);
    },
    [token, router],
  );

  useEffect(() => {
    if (!token || previewAsked.current) return;
    previewAsked.current = true;
    void askPreview();
  }, [token, askPreview]);

  useEffect(() => {
    if (state.kind !== "approving" || approvalSent.current) return;
    const timer = setTimeout(() => {
      approvalSent.current = true;
      void send(true);
    }, AUTO_APPROVE_DELAY_MS);
    return () => clearTimeout(timer);
  }, [state.kind, send]);

  const tryAgain = useCallback(() => {
    if (state.kind !== "retry") return;
    if (state.again === "preview") void askPreview();
    else void send(state.again.approve, state.again.reason);
  }, [state, askPreview, send]);

  return { state, deny: (reason: string) => send(false, reason), tryAgain };
}
