import { describe, expect, it } from "vitest";
import { linkify } from "./linkify";

const token40 = "A".repeat(40);

describe("linkify", () => {
  it.each([
    ["plain words", [{ kind: "text", text: "plain words" }]],
    [
      "see (https://psa.example.com/ticket/4). Then retry",
      [
        { kind: "text", text: "see (" },
        { kind: "link", text: "https://psa.example.com/ticket/4", href: "https://psa.example.com/ticket/4" },
        { kind: "text", text: "). Then retry" },
      ],
    ],
    [
      "docs at www.example.com/a_(b), ok",
      [
        { kind: "text", text: "docs at " },
        { kind: "link", text: "www.example.com/a_(b)", href: "http://www.example.com/a_(b)" },
        { kind: "text", text: ", ok" },
      ],
    ],
    [
      `token ${token40} end`,
      [
        { kind: "text", text: "token " },
        { kind: "long", text: token40 },
        { kind: "text", text: " end" },
      ],
    ],
    ["http://localhost is no link", [{ kind: "text", text: "http://localhost is no link" }]],
    ["<script>alert(1)</script>", [{ kind: "text", text: "<script>alert(1)</script>" }]],
  ])("%j", (message, pieces) => {
    expect(linkify(message)).toEqual(pieces);
  });
});
