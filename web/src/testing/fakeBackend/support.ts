import { http, HttpResponse } from "msw";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

interface Contact {
  id: number;
  first_name: string;
  last_name: string;
  email: string;
  company: string;
  phone_number: string;
}

/** The support page's back end: the guide stream, contacts, scheduling and chat starts. */
export const supportBackend = {
  /** The guide's reply, sent chunk by chunk as written here. */
  guideChunks: [] as string[],
  guideStatus: 200,
  contacts: [] as Contact[],
  schedulingAvailable: true,
  schedulingReply: { success: true, scheduling_url: "https://schedule.example.test/book/1" } as Record<string, unknown>,
  /** What POST /chats/new answers, in turn; the last one repeats. */
  chatReplies: [] as Record<string, unknown>[],
  closedChats: [] as number[],
};

function reset() {
  Object.assign(supportBackend, {
    guideChunks: [],
    guideStatus: 200,
    contacts: [],
    schedulingAvailable: true,
    schedulingReply: { success: true, scheduling_url: "https://schedule.example.test/book/1" },
    chatReplies: [{ success: true, chat: { id: 77 } }],
    closedChats: [],
  });
}

function guideStream(): ReadableStream<Uint8Array> {
  const encoder = new TextEncoder();
  const chunks = [...supportBackend.guideChunks];
  return new ReadableStream({
    async pull(controller) {
      const chunk = chunks.shift();
      if (chunk === undefined) return controller.close();
      await new Promise((resolve) => setTimeout(resolve, 20));
      controller.enqueue(encoder.encode(chunk));
    },
  });
}

export const supportArea: FakeArea = {
  reset,
  handlers: (at) => [
    http.post(at("/support/guide"), async ({ request }) => {
      await noteBody("/support/guide", request);
      if (supportBackend.guideStatus !== 200) return json({ detail: "failed" }, supportBackend.guideStatus);
      return new HttpResponse(guideStream(), { headers: { "content-type": "text/event-stream" } });
    }),
    http.get(at("/connectwise/contacts"), ({ request }) => {
      const wanted = (new URL(request.url).searchParams.get("search") ?? "").toLowerCase();
      const items = supportBackend.contacts.filter((contact) =>
        `${contact.first_name} ${contact.last_name}`.toLowerCase().includes(wanted),
      );
      return json({ items, total: items.length, page: 1, total_pages: 1 });
    }),
    http.get(at("/tickets/scheduling-availability"), () => json({ scheduling_available: supportBackend.schedulingAvailable })),
    http.post(at("/timezest/scheduling-requests"), async ({ request }) => {
      await noteBody("/timezest/scheduling-requests", request);
      return json(supportBackend.schedulingReply);
    }),
    http.post(at("/chats/new"), async ({ request }) => {
      await noteBody("/chats/new", request);
      const reply = supportBackend.chatReplies.length > 1 ? supportBackend.chatReplies.shift()! : supportBackend.chatReplies[0];
      return json(reply ?? { success: true, chat: { id: 77 } });
    }),
    http.patch(at("/chats/:id/close"), ({ params }) => {
      supportBackend.closedChats.push(Number(params.id));
      return json({ success: true });
    }),
  ],
};
