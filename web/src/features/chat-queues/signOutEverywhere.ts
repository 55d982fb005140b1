import { toast } from "sonner";
import type { AppDispatch } from "@/lib/store";
import { setChatQueueSignIn, signInFailure, type QueueRef } from "./chatQueueSignIn";

/**
 * Signs out of every signed-in chat queue one after another, going on past failures, then out of the
 * phone queues when there are any. Answers whether everything went.
 */
export async function signOutEverywhere(
  chatQueues: QueueRef[],
  dispatch: AppDispatch,
  phone: (() => Promise<boolean>) | null,
): Promise<boolean> {
  let allWent = true;
  for (const queue of chatQueues) {
    try {
      if (!(await setChatQueueSignIn(queue, false, dispatch))) allWent = false;
    } catch (error) {
      console.error("Error signing out of a chat queue:", error);
      toast.error(signInFailure(queue.queue_name, false));
      allWent = false;
    }
  }
  if (phone && !(await phone())) allWent = false;
  if (allWent) toast.success("Signed out from all queues");
  return allWent;
}
