export type TokenKind = "key" | "string" | "number" | "literal" | "bracket" | "punctuation" | "plain";

const TOKEN = /("(?:[^"\\]|\\.)*")(\s*:)?|(-?\d+(?:\.\d+)?)|\b(true|false|null)\b|([{}[\]])|([:,])/g;

/** One line split into highlighted pieces, left to right. */
export function tokenizeLine(line: string): { kind: TokenKind; text: string }[] {
  const pieces: { kind: TokenKind; text: string }[] = [];
  let last = 0;
  for (const match of line.matchAll(TOKEN)) {
    const at = match.index ?? 0;
    if (at > last) pieces.push({ kind: "plain", text: line.slice(last, at) });
    if (match[1] !== undefined) {
      pieces.push({ kind: match[2] ? "key" : "string", text: match[1] });
      if (match[2]) pieces.push({ kind: "punctuation", text: match[2] });
    } else if (match[3] !== undefined) pieces.push({ kind: "number", text: match[3] });
    else if (match[4] !== undefined) pieces.push({ kind: "literal", text: match[4] });
    else if (match[5] !== undefined) pieces.push({ kind: "bracket", text: match[5] });
    else pieces.push({ kind: "punctuation", text: match[6] });
    last = at + match[0].length;
  }
  if (last < line.length) pieces.push({ kind: "plain", text: line.slice(last) });
  return pieces;
}
