import { AxiosError, AxiosHeaders } from "axios";
import { describe, expect, it } from "vitest";
import { failureText } from "./failureText";

const answered = (data: unknown) =>
  new AxiosError("Request failed with status code 409", "ERR_BAD_REQUEST", undefined, undefined, {
    status: 409,
    data,
    statusText: "",
    headers: {},
    config: { headers: new AxiosHeaders() },
  });

describe("queue failure toast text", () => {
  it.each([
    { why: "a text reply", error: answered("Queue has open chats"), text: "Queue has open chats" },
    { why: "a reply with detail", error: answered({ detail: "Queue is in use" }), text: "Queue is in use" },
    { why: "a reply with message", error: answered({ message: "Nope" }), text: "Nope" },
    { why: "a reply with nothing to say", error: answered({ queue: { id: 3 } }), text: "Failed to delete queue" },
    { why: "no reply", error: new AxiosError("Network Error"), text: "Network Error" },
    { why: "a plain error", error: new Error("boom"), text: "boom" },
    { why: "nothing", error: undefined, text: "Failed to delete queue" },
  ])("$why", ({ error, text }) => {
    expect(failureText(error, "Failed to delete queue")).toBe(text);
  });
});
