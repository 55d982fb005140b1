import { describe, expect, it } from "vitest";
import { checkJson, errorLineOf } from "./jsonCheck";
import { foldRegions } from "./jsonFolding";
import { tokenizeLine } from "./jsonTokens";

describe("checkJson", () => {
  it.each<[string, boolean, boolean]>([
    ["", true, true],
    ["   ", true, true],
    ['{"a":1}', true, false],
    ['{\n  "a": 1\n}', true, true],
    ['{\n  "a": 1', false, false],
  ])("%j", (text, valid, formatted) => {
    expect(checkJson(text)).toMatchObject({ valid, formatted });
  });

  it("points at the line the parser's position falls on", () => {
    const text = '{\n  "a": 1,\n  "b": 2\n';
    const check = checkJson(text);
    expect(check.error).toBeTruthy();
    expect(check.errorLine).toBe(4);
  });
});

describe("errorLineOf", () => {
  const text = '{\n  "name": "x",\n  "bad": tru\n}';
  it.each<[string, string, number | undefined]>([
    ["position first", "Unexpected character at position 20 (line 3 column 10)", 3],
    ["character", "bad character 3 here", 2],
    ["column when nothing earlier matches", "Expected value at column 18", 3],
    ["offset", "junk at offset 30", 4],
    ["token on its last line", "Unexpected token u in JSON at somewhere", 3],
    ["unterminated string", "Unterminated string in JSON", undefined],
    ["nothing to go on", "Something odd", undefined],
  ])("%s", (_name, message, line) => expect(errorLineOf(message, text)).toBe(line));

  it("finds the last line with an odd number of quotes for an unterminated string", () => {
    expect(errorLineOf("unterminated string", '{\n  "a": "b",\n  "c": "d\n\n')).toBe(3);
  });
});

describe("foldRegions", () => {
  it("pairs openers with their closers and skips two-line pairs", () => {
    const text = ["{", '  "a": {', '    "b": 1', "  },", '  "c": [', "  ],", '  "d": [', "    1", "  ]", "}"].join("\n");
    expect(foldRegions(text)).toEqual([
      { start: 0, end: 9, open: "{" },
      { start: 1, end: 3, open: "{" },
      { start: 6, end: 8, open: "[" },
    ]);
  });
});

describe("tokenizeLine", () => {
  it("tells keys from values, numbers, literals and signs", () => {
    expect(tokenizeLine('  "a": "b", "n": -1.5, "t": true}').map((piece) => `${piece.kind}:${piece.text}`)).toEqual([
      "plain:  ",
      'key:"a"',
      "punctuation::",
      "plain: ",
      'string:"b"',
      "punctuation:,",
      "plain: ",
      'key:"n"',
      "punctuation::",
      "plain: ",
      "number:-1.5",
      "punctuation:,",
      "plain: ",
      'key:"t"',
      "punctuation::",
      "plain: ",
      "literal:true",
      "bracket:}",
    ]);
  });
});
