import { describe, expect, it } from "vitest";
import { typingName, typingText } from "./typingText";

const typer = (name: string) => ({ uuid: name, name });

describe("typing indicator text", () => {
  it.each([
    [["Dana Lee"], "Dana is typing..."],
    [["Dana Lee", "Sam Ortiz"], "Dana and Sam are typing..."],
    [["Dana Lee", "Sam Ortiz", "Kim"], "Dana and 2 others are typing..."],
  ])("%j → %s", (names, text) => {
    expect(typingText(names.map(typer))).toBe(text);
  });
});

describe("the name sent with typing_start", () => {
  it.each([
    { user: { first_name: "Dana", last_name: "Lee", email: "d@x" }, customer: true, name: "Dana Lee" },
    { user: { first_name: "Dana", last_name: "Lee", email: "d@x" }, customer: false, name: "Dana L." },
    { user: { first_name: "", last_name: null, email: "d@x" }, customer: false, name: "d@x" },
    { user: { first_name: "", last_name: "", email: "d@x" }, customer: true, name: "d@x" },
    { user: null, customer: false, name: "Unknown User" },
  ])("$name", ({ user, customer, name }) => {
    expect(typingName(user, customer)).toBe(name);
  });
});
