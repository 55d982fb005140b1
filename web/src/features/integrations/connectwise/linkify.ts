export type TextPiece = { kind: "text"; text: string } | { kind: "link"; text: string; href: string } | { kind: "long"; text: string };

const LINK = /(?:https?:\/\/|www\.)[^\s<>]*\.[^\s<>]+/g;
// Outside links, any run this long is drawn so that it may break anywhere.
const LONG_RUN = /\S{30,}/g;
const TRAILING_PUNCTUATION = ".,;:!?";

const count = (text: string, char: string) => text.split(char).length - 1;

/** Moves trailing punctuation, and a ")" without its "(", out of the link. */
function trimLink(link: string): [string, string] {
  let kept = link;
  let moved = "";
  for (;;) {
    const last = kept.at(-1) ?? "";
    const strayParen = last === ")" && count(kept, ")") > count(kept, "(");
    if (!TRAILING_PUNCTUATION.includes(last) && !strayParen) break;
    if (!last) break;
    moved = last + moved;
    kept = kept.slice(0, -1);
  }
  return [kept, moved];
}

/** Splits a message into plain text, links and long unbreakable runs; the caller draws each as an element. */
export function linkify(message: string): TextPiece[] {
  const pieces: TextPiece[] = [];
  const pushText = (text: string) => {
    if (!text) return;
    const previous = pieces.at(-1);
    if (previous?.kind === "text") previous.text += text;
    else pieces.push({ kind: "text", text });
  };
  const pushPlain = (text: string) => {
    let at = 0;
    for (const match of text.matchAll(LONG_RUN)) {
      pushText(text.slice(at, match.index));
      pieces.push({ kind: "long", text: match[0] });
      at = match.index + match[0].length;
    }
    pushText(text.slice(at));
  };
  let at = 0;
  for (const match of message.matchAll(LINK)) {
    pushPlain(message.slice(at, match.index));
    const [link, rest] = trimLink(match[0]);
    pieces.push({ kind: "link", text: link, href: link.startsWith("www.") ? `http://${link}` : link });
    pushText(rest);
    at = match.index + match[0].length;
  }
  pushPlain(message.slice(at));
  return pieces;
}
