import { toast } from "sonner";
import { chatQueueApi } from "@/features/chat-queues";
import type { ChatConsoleController } from "./chatConsoleController";
import { chatApi, type MemberCandidate, type TagAnswer } from "./chatApi";
import type { ChatRecord } from "./chatTypes";

export async function sendVerification(controller: ChatConsoleController, chatId: number): Promise<void> {
  const { store } = controller;
  store.set({ sendingVerification: true });
  try {
    const reply = await chatApi.sendVerificationEmail(chatId);
    if (reply?.success) {
      toast.success("Verification email sent", {
        description: "The guest will receive an email with a verification link.",
        duration: 4000,
      });
      await controller.loadChat(chatId, true);
    } else {
      toast.error("Failed to send verification email", { description: reply?.message || "Please try again later." });
    }
  } catch (error) {
    console.error("Error sending verification email:", error);
    toast.error("Failed to send verification email", { description: "Please try again later." });
  } finally {
    store.set({ sendingVerification: false });
  }
}

export async function inviteMember(chatId: number, member: MemberCandidate): Promise<boolean> {
  try {
    await chatApi.inviteParticipant(chatId, member.uuid);
    toast.success(`Invited ${member.name || member.email} to chat`);
    return true;
  } catch (error) {
    console.error("Error inviting member:", error);
    toast.error("Failed to add member to chat");
    return false;
  }
}

export async function transferToQueue(chatId: number, queue: { id: number; name: string }): Promise<boolean> {
  try {
    await chatQueueApi.transferChatToQueue(chatId, queue.id);
    toast.success(`Chat transferred to ${queue.name}`);
    return true;
  } catch (error) {
    console.error("Error transferring chat:", error);
    toast.error("Failed to transfer chat to queue");
    return false;
  }
}

/** The chat's tags after the back end's answer to an add-tag; a tag already shown is not added twice. */
export function withTag(chat: ChatRecord, answer: TagAnswer): ChatRecord["tags"] {
  const tag = answer.tag;
  if (!tag) return chat.tags;
  if (answer.tag_type === "user" && tag.uuid) {
    if (chat.tags.user_tags.some((known) => known.uuid === tag.uuid)) return chat.tags;
    return { ...chat.tags, user_tags: [...chat.tags.user_tags, { name: tag.name ?? "", uuid: tag.uuid }] };
  }
  if (answer.tag_type === "ticket" && tag.id !== undefined) {
    if (chat.tags.ticket_tags.some((known) => known.id === tag.id)) return chat.tags;
    return { ...chat.tags, ticket_tags: [...chat.tags.ticket_tags, { id: tag.id, summary: tag.summary ?? "", link: tag.link ?? null }] };
  }
  return chat.tags;
}

export async function tagUser(controller: ChatConsoleController, chatId: number, member: MemberCandidate): Promise<boolean> {
  try {
    const answer = await chatApi.addTag(chatId, { type: "user", uuid: member.uuid });
    controller.store.updateChat(chatId, (chat) => ({ tags: withTag(chat, answer) }));
    toast.success(`Tagged user ${member.name || member.email}`);
    return true;
  } catch (error) {
    console.error("Error tagging user:", error);
    toast.error("Failed to tag user");
    return false;
  }
}

export async function tagTicket(controller: ChatConsoleController, chatId: number, ticketId: number): Promise<boolean> {
  try {
    const answer = await chatApi.addTag(chatId, { type: "ticket", id: ticketId });
    controller.store.updateChat(chatId, (chat) => ({ tags: withTag(chat, answer) }));
    toast.success(`Tagged ticket #${ticketId}`);
    return true;
  } catch (error) {
    console.error("Error tagging ticket:", error);
    toast.error("Failed to tag ticket");
    return false;
  }
}
