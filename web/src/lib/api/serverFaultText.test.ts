import { AxiosError, AxiosHeaders } from "axios";
import { describe, expect, it } from "vitest";
import { serverFaultText } from "./replyText";

const answered = (status: number, data: unknown) =>
  new AxiosError("Request failed", "ERR_BAD_RESPONSE", undefined, undefined, {
    status,
    data,
    statusText: "",
    headers: {},
    config: { headers: new AxiosHeaders() },
  });

describe("failure text where a server fault is hidden", () => {
  it.each([
    { why: "a 500 hides the reply", error: answered(500, { message: "Traceback..." }), text: "Failed to sign in to Sales" },
    { why: "the reply's message", error: answered(409, { message: "Agent is offline" }), text: "Agent is offline" },
    { why: "the error's message without one", error: answered(409, { detail: "x" }), text: "Request failed" },
    { why: "a plain error", error: new Error("Network down"), text: "Network down" },
    { why: "nothing to say", error: undefined, text: "Failed to sign in to Sales" },
  ])("$why", ({ error, text }) => {
    expect(serverFaultText(error, "Failed to sign in to Sales")).toBe(text);
  });
});
