import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { memberEmailsReply } from "./chatQueueReplies";

export type { MemberEmail } from "./chatQueueReplies";

/** Members who may join a queue. */
export const memberDirectoryApi = {
  getMemberEmails: () => checkedReply(memberEmailsReply, apiClient.get("/members/emails")),
};
