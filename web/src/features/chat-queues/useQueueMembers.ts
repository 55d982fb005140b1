import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { chatQueueApi, type QueueMember } from "./chatQueueApi";
import { memberDirectoryApi, type MemberEmail } from "./memberDirectoryApi";

/** A queue's members and the members who could join it, loaded when the dialog opens. */
export function useQueueMembers(queueId: number | null) {
  const [members, setMembers] = useState<QueueMember[]>([]);
  const [candidates, setCandidates] = useState<MemberEmail[]>([]);
  const [loading, setLoading] = useState(false);

  const reload = useCallback(async () => {
    if (queueId === null) return;
    try {
      setMembers((await chatQueueApi.getQueueMembers(queueId)).members ?? []);
    } catch (error) {
      console.error("Error loading queue members:", error);
      toast.error("Failed to load members");
    }
  }, [queueId]);

  useEffect(() => {
    if (queueId === null) return;
    let current = true;
    setLoading(true);
    Promise.all([chatQueueApi.getQueueMembers(queueId), memberDirectoryApi.getMemberEmails()])
      .then(([answer, all]) => {
        if (!current) return;
        setMembers(answer.members ?? []);
        setCandidates(all);
      })
      .catch((error) => {
        console.error("Error loading queue members:", error);
        if (current) toast.error("Failed to load members");
      })
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [queueId]);

  const available = candidates.filter((candidate) => !members.some((member) => member.user_uuid === candidate.uuid));
  return { members, available, loading, reload };
}
