import { toast } from "sonner";
import type { AppDispatch } from "@/lib/store";
import { updateChatQueueSignIn } from "@/lib/session/authSlice";
import { chatQueueApi } from "./chatQueueApi";

export interface QueueRef {
  queue_id: number;
  queue_name: string;
}

export const signInFailure = (name: string, signIn: boolean) =>
  signIn ? `Failed to sign in to ${name}` : `Failed to sign out from ${name}`;

/**
 * Signs the agent in to or out of one chat queue and says so; answers whether it worked.
 * A thrown failure reaches the caller, whose toast text differs by place.
 */
export async function setChatQueueSignIn(queue: QueueRef, signIn: boolean, dispatch: AppDispatch): Promise<boolean> {
  const reply = signIn ? await chatQueueApi.signInToQueue(queue.queue_id) : await chatQueueApi.signOutFromQueue(queue.queue_id);
  if (reply?.success) {
    dispatch(updateChatQueueSignIn({ queue_id: queue.queue_id, is_signed_in: signIn }));
    toast.success(signIn ? `Signed in to ${queue.queue_name}` : `Signed out from ${queue.queue_name}`);
    return true;
  }
  toast.error(reply?.message || signInFailure(queue.queue_name, signIn));
  return false;
}
