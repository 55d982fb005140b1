import { describe, expect, it } from "vitest";
import { toAccountUserName } from "./accountUserName";

describe("toAccountUserName", () => {
  it.each([
    ["Acme Corp!", "acmecorp"],
    ["Front.Desk_2-b", "front.desk_2-b"],
    ["Müller & Söhne", "mllershne"],
    ["user@example.com", "userexample.com"],
    ["", ""],
  ])("%j becomes %j", (text, name) => {
    expect(toAccountUserName(text)).toBe(name);
  });
});
