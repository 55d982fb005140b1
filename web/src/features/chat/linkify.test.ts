import { describe, expect, it } from "vitest";
import { linkify } from "./linkify";

describe("linkify", () => {
  it.each([
    { text: "see https://example.test/a?b=1 now", pieces: ["text:see ", "link:https://example.test/a?b=1", "text: now"] },
    { text: "www.example.test", pieces: ["link:www.example.test→http://www.example.test"] },
    { text: "(http://example.test)", pieces: ["text:(", "link:http://example.test", "text:)"] },
    { text: "http://localhost is no address", pieces: ["text:http://localhost is no address"] },
    { text: "<b>bold</b>", pieces: ["text:<b>bold</b>"] },
    { text: "a " + "x".repeat(30) + " b", pieces: ["text:a ", "long:" + "x".repeat(30), "text: b"] },
    { text: "x".repeat(29), pieces: ["text:" + "x".repeat(29)] },
    { text: "line one\nline two", pieces: ["text:line one\nline two"] },
  ])("$text", ({ text, pieces }) => {
    const shown = linkify(text).map((piece) =>
      piece.kind === "link" ? `link:${piece.text}${piece.href !== piece.text ? "→" + piece.href : ""}` : `${piece.kind}:${piece.text}`,
    );
    expect(shown).toEqual(pieces);
  });
});
