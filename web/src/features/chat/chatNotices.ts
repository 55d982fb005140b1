import { toast } from "sonner";

export interface InvitationActions {
  answer: (chatId: number) => void;
  join: (chatId: number) => void;
}

export const guestSuffix = (guest: boolean) => (guest ? " (Guest)" : "");

/** Declining one notice of a chat, or the chat closing, dismisses both. */
export function dismissChatNotices(chatId: number | string): void {
  toast.dismiss(`new-chat-${chatId}`);
  toast.dismiss(`chat-invitation-${chatId}`);
}

export function showChatRequestNotice(chatId: number, text: string, answer: () => void): void {
  toast("New Chat Invitation", {
    id: `new-chat-${chatId}`,
    description: text,
    duration: Infinity,
    closeButton: true,
    action: { label: "Answer", onClick: answer },
    cancel: { label: "Decline", onClick: () => dismissChatNotices(chatId) },
  });
}

export function showInvitationNotice(chatId: number, text: string, join: () => void): void {
  toast.info("Chat Invitation", {
    id: `chat-invitation-${chatId}`,
    description: text,
    duration: Infinity,
    closeButton: true,
    action: { label: "Join", onClick: join },
    cancel: { label: "Decline", onClick: () => dismissChatNotices(chatId) },
  });
}
