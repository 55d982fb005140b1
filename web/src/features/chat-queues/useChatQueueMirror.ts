import { useEffect } from "react";
import { useAppDispatch, useAppSelector } from "@/lib/store";
import { setChatQueueStatus, setChatQueues, updateChatQueueSignIn } from "@/lib/session/authSlice";
import { chatQueueApi } from "./chatQueueApi";

interface ChatQueueStatusDetail {
  status?: string;
  queue_id?: number | null;
  queue_status?: string;
}

/** Loads the agent's chat-queue sign-ins into the session store and keeps them current from the channel. */
export function useChatQueueMirror(staff: boolean): void {
  const dispatch = useAppDispatch();
  const uuid = useAppSelector((state) => state.auth.user?.uuid);
  useEffect(() => {
    if (!staff) {
      dispatch(setChatQueues([]));
      return;
    }
    let current = true;
    chatQueueApi
      .getMyQueueStatus(String(uuid ?? ""))
      .then(({ queues = [] }) => {
        if (current)
          dispatch(setChatQueues(queues.map(({ queue_id, queue_name, is_signed_in }) => ({ queue_id, queue_name, is_signed_in }))));
      })
      .catch((error) => {
        console.error("Error loading chat queue status:", error);
        if (current) dispatch(setChatQueues([]));
      });
    return () => {
      current = false;
    };
  }, [dispatch, staff, uuid]);

  useEffect(() => {
    const onUpdate = (event: Event) => {
      const detail = (event as CustomEvent<ChatQueueStatusDetail>).detail ?? {};
      if (detail.queue_id !== undefined && detail.queue_id !== null) {
        dispatch(updateChatQueueSignIn({ queue_id: detail.queue_id, is_signed_in: (detail.queue_status ?? detail.status) === "online" }));
      } else dispatch(setChatQueueStatus(detail.status === "online"));
    };
    window.addEventListener("chatQueueStatusUpdate", onUpdate);
    return () => window.removeEventListener("chatQueueStatusUpdate", onUpdate);
  }, [dispatch]);
}
