import { describe, expect, it } from "vitest";
import { pickerOpenedBy, textAfterClosing } from "./composerPickers";

describe("composer pickers", () => {
  it.each([
    ["!", "template"],
    ["@", "user"],
    ["#", "ticket"],
    ["!x", null],
    [" @", null],
    ["", null],
  ])("%j opens %s", (text, kind) => {
    expect(pickerOpenedBy(text)).toBe(kind);
  });

  it.each([
    ["template", "!", ""],
    ["template", "!hello", "hello"],
    ["user", "@", ""],
    ["user", "@dana", "@dana"],
    ["ticket", "#", ""],
  ] as const)("closing the %s picker turns %j into %j", (kind, text, after) => {
    expect(textAfterClosing(kind, text)).toBe(after);
  });
});
