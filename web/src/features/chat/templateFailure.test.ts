import { AxiosError, AxiosHeaders } from "axios";
import { describe, expect, it } from "vitest";
import { templateFailureText } from "./templateFailure";

const refused = (status: number, data: unknown) =>
  new AxiosError("Request failed", "ERR_BAD_REQUEST", undefined, undefined, {
    status,
    data,
    statusText: "",
    headers: {},
    config: { headers: new AxiosHeaders() },
  });

describe("template failure toast text", () => {
  it.each([
    { why: "a text body", error: refused(400, "Shortcut already exists"), text: "Shortcut already exists" },
    { why: "its detail", error: refused(400, { detail: "Shortcut taken" }), text: "Shortcut taken" },
    { why: "its error", error: refused(400, { error: "Too long" }), text: "Too long" },
    { why: "its message", error: refused(400, { message: "Bad shortcut" }), text: "Bad shortcut" },
    { why: "an object without text", error: refused(400, { shortcut: ["taken"] }), text: "Failed to create template" },
    { why: "an empty body", error: refused(400, ""), text: "Failed to create template" },
    { why: "another status", error: refused(500, "boom"), text: "Failed to create template" },
    { why: "no reply", error: new Error("offline"), text: "Failed to create template" },
  ])("$why", ({ error, text }) => {
    expect(templateFailureText(error, "Failed to create template")).toBe(text);
  });
});
