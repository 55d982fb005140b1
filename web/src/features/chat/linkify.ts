export type TextPiece = { kind: "text"; text: string } | { kind: "long"; text: string } | { kind: "link"; text: string; href: string };

// A web address starts with "http://", "https://" or "www.", holds a dot after the start and no blank, "<", ">" or ")".
const ADDRESS = /(?:https?:\/\/|www\.)[^\s<>)]*\.[^\s<>)]*/g;
const LONG_RUN = /\S{30,}/g;
export const BREAK_LENGTH = 30;

function splitLongRuns(text: string): TextPiece[] {
  const pieces: TextPiece[] = [];
  let at = 0;
  for (const match of text.matchAll(LONG_RUN)) {
    if (match.index > at) pieces.push({ kind: "text", text: text.slice(at, match.index) });
    pieces.push({ kind: "long", text: match[0] });
    at = match.index + match[0].length;
  }
  if (at < text.length) pieces.push({ kind: "text", text: text.slice(at) });
  return pieces;
}

/** Splits message text into plain runs, runs long enough to break anywhere, and links. Never markup. */
export function linkify(text: string): TextPiece[] {
  const pieces: TextPiece[] = [];
  let at = 0;
  for (const match of text.matchAll(ADDRESS)) {
    if (match.index > at) pieces.push(...splitLongRuns(text.slice(at, match.index)));
    const address = match[0];
    pieces.push({ kind: "link", text: address, href: address.startsWith("www.") ? `http://${address}` : address });
    at = match.index + address.length;
  }
  if (at < text.length) pieces.push(...splitLongRuns(text.slice(at)));
  return pieces;
}
