import { beforeEach, describe, expect, it, vi } from "vitest";

const sent = vi.hoisted(() => ({ calls: [] as { method: string; path: string; payload: unknown; config: unknown }[] }));
const HUD_QUEUE = { name: "sales", queue_name: "sales", display_name: "Sales" };
const answer = vi.hoisted(() => ({ data: {} as unknown }));

vi.mock("@/lib/api/apiClient", () => {
  const withBody = (method: string) => (path: string, payload?: unknown, config?: unknown) => {
    sent.calls.push({ method, path, payload, config });
    return Promise.resolve({ data: answer.data, config: { method, url: path } });
  };
  const withoutBody = (method: string) => (path: string, config?: unknown) => {
    sent.calls.push({ method, path, payload: undefined, config });
    return Promise.resolve({ data: answer.data, config: { method, url: path } });
  };
  return {
    default: {
      get: withoutBody("GET"),
      delete: withoutBody("DELETE"),
      post: withBody("POST"),
      put: withBody("PUT"),
      patch: withBody("PATCH"),
    },
  };
});

import { voiceApi } from "./voiceApi";

beforeEach(() => {
  sent.calls = [];
  answer.data = { items: [HUD_QUEUE], sip_audio_base_url: "sip://base" };
});

// Only the request is looked at here; most replies of this one fixture do not fit their call.
async function only(run: () => Promise<unknown>) {
  await run().catch(() => undefined);
  expect(sent.calls).toHaveLength(1);
  return sent.calls[0];
}

describe("voiceApi paths", () => {
  const cases: [string, () => Promise<unknown>, string, string][] = [
    ["transfer strips call_", () => voiceApi.transferCall("call_abc", "sip:a@b"), "POST", "/calls/abc/transfer"],
    ["listen strips call_", () => voiceApi.listenToCall("call_abc", "sip:s"), "POST", "/calls/abc/listen"],
    ["whisper strips call_", () => voiceApi.whisperToCall("call_abc", "sip:s"), "POST", "/calls/abc/whisper"],
    ["strip only the leading call_", () => voiceApi.transferCall("call_call_x", "d"), "POST", "/calls/call_x/transfer"],
    ["end keeps call_", () => voiceApi.endCall("call_abc"), "POST", "/calls/call_abc/end"],
    ["encodes after the strip", () => voiceApi.listenToCall("call_a/b c", "s"), "POST", "/calls/a%2Fb%20c/listen"],
    ["events", () => voiceApi.getCallEvents("c#1"), "GET", "/calls/c%231/events"],
    ["session timeline", () => voiceApi.getSessionTimeline("s?1"), "GET", "/sessions/s%3F1/timeline"],
    ["query handed in whole", () => voiceApi.getSessions("?limit=10&offset=20"), "GET", "/sessions?limit=10&offset=20"],
    ["agent v2 e-mail id", () => voiceApi.deleteAgentV2("ann@x.io"), "DELETE", "/v1/agents/ann%40x.io"],
    [
      "sign in",
      () => voiceApi.signInAgent({ agent_id: "a@x", queue_name: "sales/eu" }),
      "POST",
      "/v1/agents/a%40x/queues/sales%2Feu/signin",
    ],
    ["sign out", () => voiceApi.signOutAgent({ agent_id: "a", queue_name: "q" }), "POST", "/v1/agents/a/queues/q/signout"],
    ["membership delete", () => voiceApi.deleteAgentQueueMembership("a@x", "q 1"), "DELETE", "/agent-queue-memberships/a%40x/q%201"],
    ["queue v2 by name", () => voiceApi.getQueueV2("support@default"), "GET", "/queues-v2/support%40default"],
    ["legacy queue sign-out", () => voiceApi.signOutAgentFromQueueViaQueue(3, "a/b"), "POST", "/queues/3/agents/a%2Fb/sign-out"],
    ["legacy sign-in", () => voiceApi.signInAgentToQueue("a@x", 4), "POST", "/agents/a%40x/sign-in-queue/4"],
    ["my agent sign-out", () => voiceApi.signOutMyAgentFromQueue(4), "POST", "/agents/my-agent-sign-out-queue/4"],
    ["workflow v2 default", () => voiceApi.setDefaultWorkflowV2("w 1"), "POST", "/workflows-v2/w%201/set-default"],
    ["config key", () => voiceApi.getConfigV2("default_workflow"), "GET", "/config-v2/default_workflow"],
    ["legs", () => voiceApi.getRelatedCallDetailRecords(12), "GET", "/call-detail-records-v2/12/related"],
    ["hud queues v2", () => voiceApi.getHudQueuesV2(), "GET", "/queues-v2?page_size=1000"],
    ["recording config", () => voiceApi.updateCallRecordingConfig(true), "PUT", "/phone-config/recording"],
  ];

  it.each(cases)("%s", async (_name, run, method, path) => {
    const call = await only(run);
    expect([call.method, call.path]).toEqual([method, path]);
  });
});

describe("voiceApi bodies and answers", () => {
  it("sends the caller's body unchanged and answers the reply body unchanged", async () => {
    const membership = { agent_id: "a", queue_name: "q", priority: 2 };
    await expect(voiceApi.createAgentQueueMembership(membership)).resolves.toBe(answer.data);
    expect(sent.calls[0].payload).toBe(membership);
  });

  it("puts only status into the agent change", async () => {
    const call = await only(() => voiceApi.updateAgentV2("a", { status: "BUSY" }));
    expect([call.method, call.payload]).toEqual(["PATCH", { status: "BUSY" }]);
  });

  it("unwraps the two fields the table names", async () => {
    await expect(voiceApi.getSipAudioBaseUrl()).resolves.toBe("sip://base");
    await expect(voiceApi.getHudQueuesV2()).resolves.toEqual([HUD_QUEUE]);
  });

  it("takes exports as files", async () => {
    const call = await only(() => voiceApi.exportCallDetailRecordsV2("?sort_by=start_time"));
    expect(call.config).toEqual({ responseType: "blob" });
  });

  it("uploads a name part only when a name is given", async () => {
    const file = new File(["RIFF"], "hold.wav", { type: "audio/wav" });
    await voiceApi.uploadAudioFile(file);
    await voiceApi.uploadAudioFile(file, "Hold");
    const [bare, named] = sent.calls.map((call) => call.payload as FormData);
    expect([...bare.keys()]).toEqual(["file"]);
    expect(named.get("name")).toBe("Hold");
  });

  it("lets a failure reach the caller", async () => {
    const failing = vi.spyOn((await import("@/lib/api/apiClient")).default, "get").mockRejectedValueOnce(new Error("boom"));
    await expect(voiceApi.getAudioFiles()).rejects.toThrow("boom");
    failing.mockRestore();
  });
});
