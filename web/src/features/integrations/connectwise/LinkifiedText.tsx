import { linkify } from "./linkify";

/** A message with its links as anchors; built from elements, never from HTML. */
export function LinkifiedText({ text }: { text: string }) {
  return (
    <p className="whitespace-pre-wrap text-sm">
      {linkify(text).map((piece, index) =>
        piece.kind === "link" ? (
          <a key={index} href={piece.href} target="_blank" rel="noopener noreferrer" className="break-all text-primary underline">
            {piece.text}
          </a>
        ) : piece.kind === "long" ? (
          <span key={index} className="break-all">
            {piece.text}
          </span>
        ) : (
          <span key={index}>{piece.text}</span>
        ),
      )}
    </p>
  );
}
