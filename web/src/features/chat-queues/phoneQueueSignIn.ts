import { toast } from "sonner";
import { voiceApi } from "@/features/voice";
import { serverFaultText } from "@/lib/api/replyText";

export interface PhoneQueueRef {
  id: number | string;
  name: string;
}

/**
 * Signs the agent in to or out of one phone queue and says so. The shown state follows the channel's
 * status pushes, not this reply.
 */
export async function setPhoneQueueSignIn(queue: PhoneQueueRef, signIn: boolean): Promise<void> {
  const fallback = signIn ? `Failed to sign in to ${queue.name}` : `Failed to sign out from ${queue.name}`;
  try {
    const reply = signIn ? await voiceApi.signInMyAgentToQueue(queue.id) : await voiceApi.signOutMyAgentFromQueue(queue.id);
    if (reply?.success) {
      toast.success(reply.message);
      if (reply.warning) toast.warning(reply.warning);
    } else toast.error(reply?.message || (signIn ? "Failed to sign in to queue" : "Failed to sign out from queue"));
  } catch (error) {
    console.error("Error changing phone queue sign-in:", error);
    toast.error(serverFaultText(error, fallback));
  }
}

/** Signs the agent out of every phone queue; answers whether it went. */
export async function signOutOfPhoneQueues(): Promise<boolean> {
  const fallback = "Failed to sign out from phone queues";
  try {
    const reply = await voiceApi.signOutMyAgentFromAllQueues();
    if (reply?.success) {
      (reply.warnings ?? []).forEach((warning) => toast.warning(warning));
      return true;
    }
    toast.error(reply?.message || fallback);
  } catch (error) {
    console.error("Error signing out of phone queues:", error);
    toast.error(serverFaultText(error, fallback));
  }
  return false;
}
