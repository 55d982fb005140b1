import { http } from "msw";
import type { ChatWire } from "@/features/chat/chatRecord";
import type { ChatTemplate, MemberCandidate, StartChatAnswer } from "@/features/chat/chatApi";
import type { MessageWire } from "@/features/chat/messageRules";
import { json, pageOf, type FakeArea } from "./area";
import { fakeBackend, noteBody } from "./state";

type StoredChat = ChatWire & { id: number };

/** The chat console's back end; tests fill the lists and change the answers. */
export const chatBackend = {
  chats: [] as StoredChat[],
  messages: {} as Record<number, MessageWire[]>,
  queuePositions: {} as Record<number, number>,
  /** What PATCH /chats/{id}/close answers in `status`. */
  closeStatus: "closed" as "closed" | "deleted",
  /** How long POST /chats/{id}/messages waits before answering. */
  sendDelayMs: 0,
  /** Replaces the answer of POST /chats/new. */
  startAnswer: null as StartChatAnswer | null,
  templates: [] as (ChatTemplate & { owner?: string })[],
  /** A non-2xx answer to template changes: status and body. */
  templateFailure: null as { status: number; body: unknown } | null,
  members: [] as MemberCandidate[],
  tickets: [] as { id: number; summary: string }[],
  nextId: 1000,
};

export function makeChat(id: number, fields: Partial<StoredChat> = {}): StoredChat {
  return {
    id,
    client: { name: `Client ${id}`, email: `client${id}@example.test`, uuid: `client-${id}`, type: "user", company: "Northwind" },
    member: null,
    queue: null,
    is_active: true,
    is_answered: false,
    is_closed: false,
    created: new Date(Date.now() - 3_600_000).toISOString(),
    timestamp: new Date(Date.now() - 60_000).toISOString(),
    unread_count: 0,
    client_verified: true,
    ...fields,
  };
}

export function makeMessage(id: number, content: string, sender: MessageWire["sender"], created = new Date()): MessageWire {
  return { id, content, message_type: "user", sender, created: created.toISOString() };
}

const mine = (chat: StoredChat) => {
  const uuid = fakeBackend.me.uuid;
  return chat.member?.uuid === uuid || chat.client?.uuid === uuid;
};

const findChat = (id: unknown) => chatBackend.chats.find((chat) => String(chat.id) === String(id));

function templateFailure() {
  const failure = chatBackend.templateFailure;
  return failure ? json(failure.body, failure.status) : null;
}

export const chatArea: FakeArea = {
  reset() {
    Object.assign(chatBackend, {
      chats: [],
      messages: {},
      queuePositions: {},
      closeStatus: "closed",
      sendDelayMs: 0,
      startAnswer: null,
      templates: [],
      templateFailure: null,
      members: [],
      tickets: [],
      nextId: 1000,
    });
  },
  handlers: (at) => [
    http.get(at("/chats/my-chats"), ({ request }) => json(pageOf(chatBackend.chats.filter(mine), new URL(request.url)))),
    http.get(at("/chats"), ({ request }) => json(pageOf(chatBackend.chats, new URL(request.url)))),
    http.post(at("/chats/new"), () => {
      if (chatBackend.startAnswer) return json(chatBackend.startAnswer);
      const chat = makeChat(chatBackend.nextId++, {
        client: { name: "Me", email: fakeBackend.me.email, uuid: fakeBackend.me.uuid, type: "user" },
        timestamp: new Date().toISOString(),
      });
      chatBackend.chats.unshift(chat);
      return json({ success: true, chat });
    }),
    http.post(at("/chats/mark-as-read/:id"), () => json({ success: true })),
    http.get(at("/chats/:id"), ({ params }) => {
      const chat = findChat(params.id);
      if (!chat) return json({ detail: "Not found" }, 404);
      return json({
        chat,
        messages: chatBackend.messages[chat.id] ?? [],
        tags: chat.tags ?? null,
        client_tickets: chat.client_tickets ?? null,
        queue_position: chatBackend.queuePositions[chat.id] ?? null,
      });
    }),
    http.post(at("/chats/:id/messages"), async ({ params, request }) => {
      const body = (await noteBody(`/chats/${params.id}/messages`, request)) as { content: string; sender: MessageWire["sender"] };
      const id = chatBackend.nextId++;
      (chatBackend.messages[Number(params.id)] ??= []).push(makeMessage(id, body.content, body.sender));
      if (chatBackend.sendDelayMs > 0) await new Promise((resolve) => setTimeout(resolve, chatBackend.sendDelayMs));
      return json({ id, content: body.content });
    }),
    http.patch(at("/chats/:id/answer"), ({ params }) => {
      const chat = findChat(params.id);
      if (chat)
        Object.assign(chat, { is_answered: true, member: { uuid: fakeBackend.me.uuid, name: "Avery Stone", email: fakeBackend.me.email } });
      return json({ success: true });
    }),
    http.patch(at("/chats/:id/join"), ({ params }) => {
      const chat = findChat(params.id);
      if (chat)
        Object.assign(chat, {
          invited_user: null,
          member: { uuid: fakeBackend.me.uuid, name: "Avery Stone", email: fakeBackend.me.email },
        });
      return json({ success: true });
    }),
    http.patch(at("/chats/:id/close"), ({ params }) => {
      const chat = findChat(params.id);
      if (chat) {
        if (chatBackend.closeStatus === "deleted") chatBackend.chats = chatBackend.chats.filter((known) => known !== chat);
        else chat.is_closed = true;
      }
      return json({ status: chatBackend.closeStatus });
    }),
    http.patch(at("/chats/:id/invite-participant"), async ({ params, request }) => {
      await noteBody(`/chats/${params.id}/invite-participant`, request);
      return json({ success: true });
    }),
    http.patch(at("/chats/:id/transfer-to-queue"), async ({ params, request }) => {
      await noteBody(`/chats/${params.id}/transfer-to-queue`, request);
      return json({ success: true });
    }),
    http.post(at("/chats/:id/send-verification-email"), ({ params }) => {
      const chat = findChat(params.id);
      if (chat) Object.assign(chat, { verification_pending: true, verification_sent_at: new Date().toISOString() });
      return json({ success: true, message: "sent" });
    }),
    http.patch(at("/chats/:id/add-tag"), async ({ params, request }) => {
      const body = (await noteBody(`/chats/${params.id}/add-tag`, request)) as { type: string; uuid?: string; id?: number };
      if (body.type === "user") {
        const member = chatBackend.members.find((candidate) => candidate.uuid === body.uuid);
        return json({ tag_type: "user", tag: { name: member?.name ?? member?.email, uuid: body.uuid } });
      }
      const ticket = chatBackend.tickets.find((candidate) => candidate.id === body.id);
      return json({
        tag_type: "ticket",
        tag: { id: body.id, summary: ticket?.summary ?? "", link: `https://psa.example.test/ticket/${body.id}` },
      });
    }),
    http.get(at("/members/chat-members"), () => json({ items: chatBackend.members })),
    // Other areas answer these too; with nothing of its own this area lets them.
    http.get(at("/members"), () => {
      if (chatBackend.members.length === 0) return;
      return json({ items: chatBackend.members, total: chatBackend.members.length, page: 1, total_pages: 1 });
    }),
    http.get(at("/tickets"), ({ request }) => {
      if (chatBackend.tickets.length === 0) return;
      const search = new URL(request.url).searchParams.get("search") ?? "";
      const results = chatBackend.tickets.filter((ticket) => `${ticket.id} ${ticket.summary}`.toLowerCase().includes(search.toLowerCase()));
      return json({ count: results.length, next: null, previous: null, results });
    }),
    http.get(at("/chat-templates/public"), () => json(chatBackend.templates.filter((template) => template.is_public))),
    http.get(at("/chat-templates/user/:uuid"), ({ params }) =>
      json(chatBackend.templates.filter((template) => !template.is_public && template.owner === params.uuid)),
    ),
    http.get(at("/chat-templates"), ({ request }) => {
      const shortcut = new URL(request.url).searchParams.get("shortcut") ?? "";
      return json(chatBackend.templates.filter((template) => template.shortcut.startsWith(shortcut)));
    }),
    http.post(at("/chat-templates/create"), async ({ request }) => {
      const body = (await noteBody("/chat-templates/create", request)) as Omit<ChatTemplate, "id">;
      const failure = templateFailure();
      if (failure) return failure;
      const template = { ...body, id: chatBackend.nextId++, owner: fakeBackend.me.uuid };
      chatBackend.templates.unshift(template);
      return json(template);
    }),
    http.patch(at("/chat-templates/:id/update"), async ({ params, request }) => {
      const body = (await noteBody(`/chat-templates/${params.id}/update`, request)) as Omit<ChatTemplate, "id">;
      const failure = templateFailure();
      if (failure) return failure;
      const template = chatBackend.templates.find((known) => String(known.id) === params.id);
      if (template) Object.assign(template, body);
      return json(template ?? {});
    }),
    http.delete(at("/chat-templates/:id/delete"), ({ params }) => {
      chatBackend.templates = chatBackend.templates.filter((known) => String(known.id) !== params.id);
      return json({ success: true });
    }),
  ],
};
