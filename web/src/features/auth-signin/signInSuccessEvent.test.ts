import { describe, expect, it } from "vitest";
import { sessionIdFromSuccessEvent } from "./signInSuccessEvent";

const BACKEND = "https://helpdesk.example.com";
const event = (windowLabel: string | undefined, origin: string | undefined, payload: unknown) => ({
  event: "microsoft-auth-success",
  payload,
  ...(windowLabel === undefined ? {} : { windowLabel }),
  ...(origin === undefined ? {} : { origin }),
});

describe("sessionIdFromSuccessEvent", () => {
  it.each([
    ["the back end's page in the sign-in window", event("microsoft-auth", BACKEND, { sessionId: "s1" }), "s1"],
    ["another https page in the sign-in window", event("microsoft-auth", "https://evil.example", { sessionId: "s1" }), null],
    ["the back end's host on another port", event("microsoft-auth", "https://helpdesk.example.com:8443", { sessionId: "s1" }), null],
    ["an event without an origin", event("microsoft-auth", undefined, { sessionId: "s1" }), null],
    ["the back end's origin from another window", event("main", BACKEND, { sessionId: "s1" }), null],
    ["an empty session id", event("microsoft-auth", BACKEND, { sessionId: "" }), null],
    ["a session id that is not text", event("microsoft-auth", BACKEND, { sessionId: 7 }), null],
    ["no payload", event("microsoft-auth", BACKEND, null), null],
  ])("%s", (_, received, expected) => {
    expect(sessionIdFromSuccessEvent(received, BACKEND)).toBe(expected);
  });
});
