/** A paragraph's children as the rules see them: plain text, bold text, or anything else. */
export type Piece = { kind: "text"; text: string } | { kind: "bold"; text: string } | { kind: "other" };

const HEADER_LABELS = ["From:", "Sent:", "To:", "Subject:", "Cc:", "Bcc:"];
const BREAK_BEFORE = new Set(["Sent:", "To:", "Subject:", "Cc:", "Bcc:"]);

/** Runs of two or more blanks (also non-breaking) become one; the paragraph's ends lose theirs. */
export function tidyText(text: string, first: boolean, last: boolean): string {
  let tidy = text.replace(/[ \u00a0]{2,}/g, " ");
  if (first) tidy = tidy.replace(/^[ \u00a0]+/, "");
  if (last) tidy = tidy.replace(/[ \u00a0]+$/, "");
  return tidy;
}

export function isEmailHeaderBlock(pieces: Piece[]): boolean {
  const first = pieces[0];
  if (first && first.kind !== "other" && first.text.trim().startsWith("From:")) return true;
  return pieces.some((piece) => piece.kind === "bold" && HEADER_LABELS.includes(piece.text.trim()));
}

/** Indexes of the pieces a header block breaks the line before. */
export function headerBreaks(pieces: Piece[]): Set<number> {
  const breaks = new Set<number>();
  if (!isEmailHeaderBlock(pieces)) return breaks;
  pieces.forEach((piece, index) => {
    if (index > 0 && piece.kind === "bold" && BREAK_BEFORE.has(piece.text.trim())) breaks.add(index);
  });
  return breaks;
}

export type TextPart = { kind: "text"; text: string } | { kind: "link"; href: string; text: string };

/**
 * Plain text with "@", "<" and ">" is split around its first angle brackets into a mailto link;
 * otherwise every http(s) address up to a blank, "<", ">" or ")" becomes a link.
 */
export function splitPlainText(text: string): TextPart[] {
  if (text.includes("@") && text.includes("<") && text.includes(">")) {
    const open = text.indexOf("<");
    const close = text.indexOf(">", open);
    if (close > open) {
      const address = text.slice(open + 1, close);
      return [
        { kind: "text", text: text.slice(0, open) },
        { kind: "link", href: `mailto:${address}`, text: address },
        { kind: "text", text: text.slice(close + 1) },
      ].filter((part) => part.text !== "") as TextPart[];
    }
  }
  const parts: TextPart[] = [];
  let rest = 0;
  for (const match of text.matchAll(/https?:\/\/[^\s<>)]+/g)) {
    if (match.index > rest) parts.push({ kind: "text", text: text.slice(rest, match.index) });
    parts.push({ kind: "link", href: match[0], text: match[0] });
    rest = match.index + match[0].length;
  }
  if (rest < text.length) parts.push({ kind: "text", text: text.slice(rest) });
  return parts;
}
