import { delay, http, HttpResponse } from "msw";
import type { ChatActivity, PhoneActivity, PresenceEntry } from "@/features/hud/hudTypes";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

/** The wallboard's back end: the presence snapshot, HUD queues, photos, recordings and the live-call actions. */
export const hudBackend = {
  presence: {} as Record<string, PresenceEntry>,
  calls: [] as PhoneActivity[],
  chats: [] as ChatActivity[],
  snapshotStatus: 200,
  queues: [
    { id: 1, name: "Support" },
    { id: 2, name: "Sales" },
  ],
  servesAgentList: false,
  agents: [
    { agent_id: "agent-7", username: "Jordan Doe", sip_uri: "sip:jdoe@pbx.example" },
    { agent_id: "agent-9", username: "Mika Lane", sip_uri: null },
  ],
  myAgent: { is_agent: true, agent: { agent_id: "me", uri: "sip:supervisor@pbx.example" } },
  /** Presence keys whose photo answers slowly (past the 3-second limit) or not at all. */
  slowPhotos: ["slow@example.test"],
  missingPhotos: ["missing@example.test"],
};

// A 1×1 blue PNG: enough for an <img> to load.
const PIXEL = Uint8Array.from(atob("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGPwrzgBAAKpAZCh2M+uAAAAAElFTkSuQmCC"), (c) =>
  c.charCodeAt(0),
);

export function makePresence(name: string, availability: string, fields: Partial<PresenceEntry> = {}): PresenceEntry {
  return {
    display_name: name,
    availability,
    activity: availability,
    last_updated: new Date(Date.now() - 90_000).toISOString(),
    current_call: null,
    signed_in_queues: [],
    ...fields,
  };
}

export const hudArea: FakeArea = {
  reset() {
    hudBackend.presence = {};
    hudBackend.servesAgentList = false;
    hudBackend.calls = [];
    hudBackend.chats = [];
    hudBackend.snapshotStatus = 200;
  },
  handlers: (at) => [
    http.get(at("/presence-test/get-presence-from-cache"), () =>
      hudBackend.snapshotStatus === 200
        ? json({ presence: hudBackend.presence, phone_activity: hudBackend.calls, chat_activity: hudBackend.chats })
        : json({ detail: "failed" }, hudBackend.snapshotStatus),
    ),
    http.get(at("/queues/hud"), () => json(hudBackend.queues)),
    http.get(at("/profile-photo"), async ({ request }) => {
      const key = new URL(request.url).searchParams.get("user_id") ?? "";
      if (hudBackend.missingPhotos.includes(key)) return json({ error: "not found" }, 404);
      if (hudBackend.slowPhotos.includes(key)) await delay(5000);
      return new HttpResponse(PIXEL, { headers: { "content-type": "image/png" } });
    }),
    http.get(
      at("/callback-recordings/:id/caller-name"),
      () => new HttpResponse(new Uint8Array(16), { headers: { "content-type": "audio/wav" } }),
    ),
    // The voice area owns the agent list; the wallboard's tests switch this one on.
    http.get(at("/v1/agents"), ({ request }) => {
      if (!hudBackend.servesAgentList) return undefined;
      const teamsId = new URL(request.url).searchParams.get("teams_id");
      const items = teamsId ? hudBackend.agents.slice(0, 1) : hudBackend.agents;
      return json({ items, total: items.length, page: 1, total_pages: 1 });
    }),
    http.get(at("/agents/my-agent-status"), () => json(hudBackend.myAgent)),
    ...["listen", "whisper", "transfer", "end"].map((action) =>
      http.post(at(`/calls/:id/${action}`), async ({ request, params }) => {
        await noteBody(`/calls/${String(params.id)}/${action}`, request);
        return json({ success: true });
      }),
    ),
  ],
};

/** A scripted realtime push of the current fake state, as "presence_data" or "hud_presence_update". */
export function presencePush(type: "presence_data" | "hud_presence_update" = "hud_presence_update") {
  return { type, presence_data: hudBackend.presence, phone_activity: hudBackend.calls, chat_activity: hudBackend.chats };
}
