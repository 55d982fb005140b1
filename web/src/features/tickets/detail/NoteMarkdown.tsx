import { Children, isValidElement, useState, type ReactElement, type ReactNode } from "react";
import Markdown, { type Components } from "react-markdown";
import { Download } from "lucide-react";
import { openExternalLink } from "@/lib/openExternalLink";
import { headerBreaks, splitPlainText, tidyText, type Piece } from "./markdownRules";

function ExternalLink({ href, children }: { href: string; children: ReactNode }) {
  return (
    <a
      href={href}
      title={href}
      onClick={(event) => {
        event.preventDefault();
        void openExternalLink(href);
      }}
    >
      {children}
    </a>
  );
}

function linkedText(text: string, key: number | string): ReactNode[] {
  return splitPlainText(text).map((part, index) =>
    part.kind === "link" ? (
      <ExternalLink key={`${key}-${index}`} href={part.href}>
        {part.text}
      </ExternalLink>
    ) : (
      part.text
    ),
  );
}

const textOf = (node: ReactNode): string =>
  typeof node === "string"
    ? node
    : isValidElement<{ children?: ReactNode }>(node)
      ? Children.toArray(node.props.children).map(textOf).join("")
      : "";

function pieceOf(node: ReactNode): Piece {
  if (typeof node === "string") return { kind: "text", text: node };
  if (isValidElement(node) && node.type === "strong") return { kind: "bold", text: textOf(node) };
  return { kind: "other" };
}

function Paragraph({ children }: { children?: ReactNode }) {
  const nodes = Children.toArray(children);
  const breaks = headerBreaks(nodes.map(pieceOf));
  return (
    <p>
      {nodes.flatMap((node, index) => {
        const shown = typeof node === "string" ? linkedText(tidyText(node, index === 0, index === nodes.length - 1), index) : [node];
        return breaks.has(index) ? [<br key={`br-${index}`} />, ...shown] : shown;
      })}
    </p>
  );
}

function InlineImage({ src, alt }: { src?: string; alt?: string }) {
  const [hovered, setHovered] = useState(false);
  if (!src) return null;
  return (
    <span className="relative inline-block max-w-full" onMouseEnter={() => setHovered(true)} onMouseLeave={() => setHovered(false)}>
      <img src={src} alt={alt ?? ""} className="max-w-full rounded" />
      {hovered && (
        <button
          type="button"
          aria-label="View/download image"
          title="View/download image"
          onClick={() => void openExternalLink(src)}
          className="absolute right-1 top-1 rounded bg-background/90 p-1 shadow"
        >
          <Download className="size-4" aria-hidden />
        </button>
      )}
    </span>
  );
}

const withLinks = (Tag: "li" | "td") =>
  function Linked({ children }: { children?: ReactNode }) {
    return <Tag>{Children.toArray(children).flatMap((node, index) => (typeof node === "string" ? linkedText(node, index) : [node]))}</Tag>;
  };

const components: Components = {
  a: ({ href, children }) => (href ? <ExternalLink href={href}>{children}</ExternalLink> : <>{children}</>),
  p: Paragraph,
  img: ({ src, alt }) => <InlineImage src={typeof src === "string" ? src : undefined} alt={alt} />,
  li: withLinks("li"),
  td: withLinks("td"),
};

const NOTE_STYLE = [
  "text-[14px] leading-[1.5] [overflow-wrap:anywhere]",
  "[&_a]:cursor-pointer [&_a]:text-[#3b82f6] [&_a:hover]:underline",
  "[&_h1]:text-[1.25rem] [&_h2]:text-[1.15rem] [&_h3]:text-[1.05rem] [&_h4,&_h5,&_h6]:text-[0.95rem] [&_:is(h1,h2,h3,h4,h5,h6)]:font-semibold",
  "[&_p+p]:mt-2 [&_ul]:list-disc [&_ol]:list-decimal [&_:is(ul,ol)]:my-1 [&_:is(ul,ol)]:pl-5",
  "[&_code]:rounded [&_code]:bg-muted [&_code]:px-1 [&_code]:text-xs",
  "[&_pre]:max-w-full [&_pre]:overflow-x-auto [&_pre]:rounded-md [&_pre]:bg-muted [&_pre]:p-2 [&_img]:max-w-full",
].join(" ");

/** Note texts and descriptions; raw HTML in them stays text. */
export function NoteMarkdown({ text }: { text: string }): ReactElement {
  return (
    <div className={NOTE_STYLE}>
      <Markdown components={components}>{text}</Markdown>
    </div>
  );
}
