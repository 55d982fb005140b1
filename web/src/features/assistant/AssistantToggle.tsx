import { useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { Bot, Maximize2, X } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Tooltip } from "@/components/ui/tooltip";
import { AssistantFrame } from "./AssistantFrame";
import { useAiAccess } from "./useAiAccess";

// Phone and tablet hosts mark the page; the floating panel is for desktops.
const onHandheld = () => document.body.classList.contains("platform-mobile");

/** The header's assistant button and the floating panel it opens. */
export function AssistantToggle() {
  const access = useAiAccess();
  const [open, setOpen] = useState(false);
  const navigate = useNavigate();
  if (!access || onHandheld()) return null;
  return (
    <>
      <Tooltip label="The Vantrel" side="bottom">
        <Button variant="ghost" size="icon" aria-label="The Vantrel" aria-pressed={open} onClick={() => setOpen((shown) => !shown)}>
          <Bot aria-hidden />
        </Button>
      </Tooltip>
      {open && (
        <section
          aria-label="The Vantrel"
          className="fixed bottom-4 right-4 z-40 flex h-[600px] w-[420px] max-w-[calc(100vw-2rem)] flex-col overflow-hidden rounded-lg border bg-background shadow-xl"
        >
          <header className="flex items-center justify-between border-b px-3 py-2">
            <h2 className="text-sm font-semibold">The Vantrel</h2>
            <div className="flex gap-1">
              <Button
                size="icon"
                variant="ghost"
                aria-label="Open full page"
                title="Open full page"
                onClick={() => {
                  setOpen(false);
                  void navigate({ to: "/dashboard/the-vantrel", search: { chat: "" } } as never);
                }}
              >
                <Maximize2 className="size-4" />
              </Button>
              <Button size="icon" variant="ghost" aria-label="Close" title="Close" onClick={() => setOpen(false)}>
                <X className="size-4" />
              </Button>
            </div>
          </header>
          <div className="min-h-0 flex-1">
            <AssistantFrame />
          </div>
        </section>
      )}
    </>
  );
}
