import { describe, expect, it } from "vitest";
import { splitTriggerUrl } from "./triggerUrl";

describe("splitTriggerUrl", () => {
  it.each([
    ["https://ai.example.com/api/v1/automations/trigger/abc123", { baseUrl: "https://ai.example.com/api/v1/automations", token: "abc123" }],
    ["https://ai.example.com/trigger/abc123/", { baseUrl: "https://ai.example.com", token: "abc123" }],
    ["https://ai.example.com/trigger/abc123?event=x", null],
    ["https://ai.example.com/trigger/abc#frag", null],
    ["https://ai.example.com/trigger/a/b", null],
    ["https://ai.example.com/api/v1/automations", null],
  ])("%s", (text, split) => {
    expect(splitTriggerUrl(text)).toEqual(split);
  });
});
