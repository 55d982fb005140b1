import { openExternalLink } from "@/lib/openExternalLink";
import { BREAK_LENGTH, linkify } from "./linkify";

/** Message text as text: line breaks kept, addresses as link elements, long runs free to break. */
export function MessageText({ text }: { text: string }) {
  return (
    <span className="whitespace-pre-wrap [overflow-wrap:anywhere]">
      {linkify(text).map((piece, index) => {
        if (piece.kind === "link") {
          return (
            <a
              key={index}
              href={piece.href}
              onClick={(event) => {
                event.preventDefault();
                void openExternalLink(piece.href);
              }}
              className={piece.text.length > BREAK_LENGTH ? "break-all underline" : "underline"}
            >
              {piece.text}
            </a>
          );
        }
        if (piece.kind === "long") {
          return (
            <span key={index} className="break-all">
              {piece.text}
            </span>
          );
        }
        return piece.text;
      })}
    </span>
  );
}
