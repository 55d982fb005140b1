import type { ChatMessage, ChatPerson } from "./chatTypes";

/** A message as the back end sends it: `created` on loads, `timestamp` over the channel. */
export interface MessageWire {
  id: string | number;
  content?: string;
  message_type?: string;
  sender?: ChatPerson | null;
  created?: string;
  timestamp?: string;
  client_message_id?: string | null;
}

export function toChatMessage(wire: MessageWire): ChatMessage {
  const when = new Date(wire.timestamp ?? wire.created ?? Date.now());
  return {
    id: wire.id,
    text: wire.content ?? "",
    message_type: wire.message_type ?? "user",
    sender: wire.sender ?? {},
    timestamp: Number.isNaN(when.getTime()) ? new Date() : when,
  };
}

const lower = (text: string | undefined) => (text ?? "").toLowerCase();

export function sameSender(a: ChatPerson, b: ChatPerson): boolean {
  if (a.uuid && b.uuid) return a.uuid === b.uuid;
  return lower(a.email) !== "" && lower(a.email) === lower(b.email);
}

const DUPLICATE_WINDOW_MS = 1000;

/**
 * The conversation after a "new_message" for the shown chat, or null when it is a duplicate.
 * The user's own echo replaces its optimistic bubble, so the optimistic copy, the echo and the
 * HTTP reply end as one message whatever order they arrive in.
 */
export function receiveMessage(
  messages: ChatMessage[],
  wire: MessageWire,
  myEmail: string | undefined,
): { messages: ChatMessage[]; appended: boolean } | null {
  const incoming = toChatMessage(wire);
  const own = myEmail !== undefined && myEmail !== "" && lower(incoming.sender.email) === lower(myEmail);
  if (own) {
    const pending = messages.filter((message) => message.optimistic);
    const match =
      pending.find((message) => wire.client_message_id && message.clientMessageId === wire.client_message_id) ??
      pending.find((message) => message.text === incoming.text && sameSender(message.sender, incoming.sender));
    if (match) {
      const confirmed: ChatMessage = { ...match, ...incoming, optimistic: false, confirmed: true, wasOptimistic: true, failed: false };
      return { messages: messages.map((message) => (message === match ? confirmed : message)), appended: false };
    }
  }
  if (messages.some((message) => String(message.id) === String(incoming.id))) return null;
  const echo = messages.some(
    (message) =>
      message.text === incoming.text &&
      sameSender(message.sender, incoming.sender) &&
      Math.abs(message.timestamp.getTime() - incoming.timestamp.getTime()) < DUPLICATE_WINDOW_MS,
  );
  if (echo) return null;
  return { messages: [...messages, incoming], appended: true };
}

/** The HTTP reply to a send: the local message takes the stored id, if it is still waiting. */
export function confirmSent(messages: ChatMessage[], clientMessageId: string, id: string | number): ChatMessage[] {
  if (!messages.some((message) => message.id === clientMessageId)) return messages;
  return messages.map((message) =>
    message.id === clientMessageId ? { ...message, id, optimistic: false, confirmed: true, wasOptimistic: true } : message,
  );
}

export function markFailed(messages: ChatMessage[], clientMessageId: string): ChatMessage[] {
  return messages.map((message) => (message.id === clientMessageId ? { ...message, optimistic: false, failed: true } : message));
}
