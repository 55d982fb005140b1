import { openExternalLink } from "@/lib/openExternalLink";
import type { ChatTags as Tags } from "./chatTypes";

const chip = "max-w-[150px] truncate rounded-full px-2 py-0.5 text-[11px] font-medium";

export function ChatTags({ tags }: { tags: Tags }) {
  if (tags.user_tags.length + tags.ticket_tags.length + tags.device_tags.length === 0) return null;
  return (
    <div data-testid="chat-tags" className="flex flex-wrap gap-1">
      {tags.user_tags.map((tag) => (
        <span key={tag.uuid} className={`${chip} bg-blue-100 text-blue-800`}>
          {tag.name}
        </span>
      ))}
      {tags.ticket_tags.map((tag) => (
        <button
          key={tag.id}
          type="button"
          title={`Ticket ID: ${tag.id}`}
          onClick={() => tag.link && void openExternalLink(tag.link)}
          className={`${chip} bg-purple-100 text-purple-800`}
        >
          {tag.id}
        </button>
      ))}
      {tags.device_tags.map((tag) => (
        <span key={tag.name} className={`${chip} bg-green-100 text-green-800`}>
          {tag.name}
        </span>
      ))}
    </div>
  );
}
