/** A text the guide wrote twice over reads once: the longest leading run (≥ 10) that comes again. */
export function dedupeRepeatedText(text: string): string {
  if (text.length < 10) return text;
  for (let length = Math.floor(text.length / 2); length >= 10; length--) {
    const head = text.slice(0, length);
    if (text.indexOf(head, length) !== -1) return head;
  }
  return text;
}
