import { http } from "msw";
import type { BoardMapping, ChatQueue, MyQueueStatus, QueueAgentWire, QueueMember } from "@/features/chat-queues/chatQueueApi";
import type { MyAgentStatus } from "@/features/voice";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

/** Chat queues, their members and agents, board mappings; tests fill and fail them. */
export const chatQueuesBackend = {
  queues: [] as ChatQueue[],
  myStatus: [] as MyQueueStatus[],
  agents: [] as QueueAgentWire[],
  members: {} as Record<number, QueueMember[]>,
  candidates: [] as { uuid: string; name: string; email: string }[],
  boards: [] as BoardMapping[],
  /** Queue ids whose own sign-in or sign-out answers 500. */
  failingQueues: [] as number[],
  /** A non-2xx answer to DELETE of a queue. */
  deleteFailure: null as { status: number; body: unknown } | null,
  nextId: 500,
  /** The agent's phone status; while unset the wallboard's answer stands. */
  myAgent: null as MyAgentStatus | null,
  phoneWarning: null as string | null,
};

const queueOf = (id: unknown) => chatQueuesBackend.queues.find((queue) => String(queue.id) === String(id));

function signTo(queueId: number, signedIn: boolean) {
  if (chatQueuesBackend.failingQueues.includes(queueId)) return json({ detail: "Queue service down" }, 500);
  const entry = chatQueuesBackend.myStatus.find((status) => status.queue_id === queueId);
  if (entry) entry.is_signed_in = signedIn;
  return json({ success: true, message: "ok" });
}

function setDefault(id: number) {
  chatQueuesBackend.queues.forEach((queue) => (queue.is_default = queue.id === id));
}

export const chatQueuesArea: FakeArea = {
  reset() {
    Object.assign(chatQueuesBackend, {
      queues: [],
      myStatus: [],
      agents: [],
      members: {},
      candidates: [],
      boards: [],
      failingQueues: [],
      deleteFailure: null,
      nextId: 500,
      myAgent: null,
      phoneWarning: null,
    });
  },
  handlers: (at) => [
    http.get(at("/agents/my-agent-status"), () => (chatQueuesBackend.myAgent ? json(chatQueuesBackend.myAgent) : undefined)),
    ...(["sign-in", "sign-out"] as const).map((action) =>
      http.post(at(`/agents/my-agent-${action}-queue/:id`), () =>
        json({
          success: true,
          message: action === "sign-in" ? "Signed in to phone queue" : "Signed out from phone queue",
          warning: chatQueuesBackend.phoneWarning,
        }),
      ),
    ),
    http.post(at("/agents/my-agent-sign-out-all-queues"), () =>
      json({ success: true, message: "Signed out", warnings: chatQueuesBackend.phoneWarning ? [chatQueuesBackend.phoneWarning] : [] }),
    ),
    http.get(at("/chat-queue/agents"), () => json({ agents: chatQueuesBackend.agents })),
    http.get(at("/chat-queue/my-status"), () => json({ queues: chatQueuesBackend.myStatus })),
    http.post(at("/chat-queue/queues/:id/sign-in"), ({ params }) => signTo(Number(params.id), true)),
    http.post(at("/chat-queue/queues/:id/sign-out"), ({ params }) => signTo(Number(params.id), false)),
    http.get(at("/chat-queue/queues"), () => json({ queues: chatQueuesBackend.queues })),
    http.post(at("/chat-queue/queues"), async ({ request }) => {
      const body = (await noteBody("/chat-queue/queues", request)) as Omit<ChatQueue, "id">;
      const queue = { ...body, id: chatQueuesBackend.nextId++ };
      if (queue.is_default) setDefault(queue.id);
      chatQueuesBackend.queues.push(queue);
      if (queue.is_default) setDefault(queue.id);
      return json(queue);
    }),
    http.patch(at("/chat-queue/queues/:id"), async ({ params, request }) => {
      const body = (await noteBody(`/chat-queue/queues/${params.id}`, request)) as Partial<ChatQueue>;
      const queue = queueOf(params.id);
      if (!queue) return json({ detail: "Not found" }, 404);
      Object.assign(queue, body);
      if (body.is_default) setDefault(queue.id);
      return json(queue);
    }),
    http.delete(at("/chat-queue/queues/:id"), ({ params }) => {
      const failure = chatQueuesBackend.deleteFailure;
      if (failure) return json(failure.body, failure.status);
      chatQueuesBackend.queues = chatQueuesBackend.queues.filter((queue) => String(queue.id) !== params.id);
      return json({ success: true });
    }),
    http.get(at("/chat-queue/queues/:id/members"), ({ params }) => json({ members: chatQueuesBackend.members[Number(params.id)] ?? [] })),
    http.post(at("/chat-queue/queues/:id/members"), async ({ params, request }) => {
      const { user_uuid } = (await noteBody(`/chat-queue/queues/${params.id}/members`, request)) as { user_uuid: string };
      const candidate = chatQueuesBackend.candidates.find((known) => known.uuid === user_uuid);
      const [first_name, ...rest] = (candidate?.name ?? "").split(" ");
      (chatQueuesBackend.members[Number(params.id)] ??= []).push({
        user_uuid,
        first_name,
        last_name: rest.join(" "),
        email: candidate?.email ?? "",
        is_signed_in: false,
      });
      return json({ success: true });
    }),
    http.delete(at("/chat-queue/queues/:id/members/:uuid"), ({ params }) => {
      const id = Number(params.id);
      chatQueuesBackend.members[id] = (chatQueuesBackend.members[id] ?? []).filter((member) => member.user_uuid !== params.uuid);
      return json({ success: true });
    }),
    http.post(at("/chat-queue/queues/:id/members/:uuid/:action"), ({ params }) => {
      const member = (chatQueuesBackend.members[Number(params.id)] ?? []).find((known) => known.user_uuid === params.uuid);
      if (member) member.is_signed_in = params.action === "sign-in";
      return json({ success: true });
    }),
    http.get(at("/members/emails"), () => (chatQueuesBackend.candidates.length ? json(chatQueuesBackend.candidates) : undefined)),
    http.get(at("/chat-queue/board-mappings"), () => json({ boards: chatQueuesBackend.boards })),
    http.post(at("/chat-queue/board-mappings"), async ({ request }) => {
      const { board_id, queue_id } = (await noteBody("/chat-queue/board-mappings", request)) as { board_id: number; queue_id: number };
      const board = chatQueuesBackend.boards.find((known) => known.board_id === board_id);
      if (board) Object.assign(board, { queue_id, queue_name: queueOf(queue_id)?.name ?? null, mapping_id: chatQueuesBackend.nextId++ });
      return json({ success: true });
    }),
    http.delete(at("/chat-queue/board-mappings/:id"), ({ params }) => {
      const board = chatQueuesBackend.boards.find((known) => String(known.mapping_id) === params.id);
      if (board) Object.assign(board, { queue_id: null, queue_name: null, mapping_id: null });
      return json({ success: true });
    }),
  ],
};
