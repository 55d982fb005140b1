import { useEffect, useState, type MouseEvent } from "react";
import { isDemo } from "@/lib/env";
import { getCurrentWindow } from "@/lib/host";
import { cn } from "@/lib/utils";
import { useResolvedTheme } from "@/components/layout/theme/ThemeProvider";
import { TITLE_BAR_HEIGHT } from "./useDesktopTitleBar";

const palette = {
  light: { background: "#f8f8f8", color: "#202020", borderBottom: "1px solid rgb(225,225,225)", hover: "hover:bg-[#0000000f]" },
  dark: { background: "#191b1f", color: "#ffffff", borderBottom: "1px solid rgba(55,58,64,1)", hover: "hover:bg-[#ffffff1a]" },
};

function run(operation: () => Promise<unknown>, what: string) {
  operation().catch((error) => console.error(`Failed to ${what} window:`, error));
}

/** The app's own title bar in the undecorated desktop window. */
export function TitleBar() {
  const theme = useResolvedTheme();
  const [title, setTitle] = useState("Jexa Helpdesk");
  const colours = palette[theme];

  useEffect(() => {
    getCurrentWindow()
      .title()
      .then(setTitle)
      .catch((error) => console.error("Failed to get current window:", error));
  }, []);

  // Dragging and double-click maximize are asked of the host; the buttons stay outside.
  const onMouseDown = (event: MouseEvent<HTMLDivElement>) => {
    if (event.button !== 0 || (event.target as HTMLElement).closest("button")) return;
    const window = getCurrentWindow();
    if (event.detail === 2) run(window.toggleMaximize, "maximize");
    else run(window.startDragging, "drag");
  };

  const button = cn("flex h-8 w-[46px] items-center justify-center", colours.hover);
  return (
    <div
      data-testid="titlebar"
      data-drag-region
      onMouseDown={onMouseDown}
      className="fixed inset-x-0 top-0 z-[9999] flex select-none items-center justify-between"
      style={{ height: TITLE_BAR_HEIGHT, background: colours.background, color: colours.color, borderBottom: colours.borderBottom }}
    >
      <span className="flex min-w-0 items-center gap-2 pl-3 text-[13px] font-medium">
        <span className="truncate">{title}</span>
        {isDemo() && <span className="rounded bg-amber-500 px-1.5 text-[11px] leading-4 font-semibold text-white">Demo</span>}
      </span>
      <div className="flex">
        <button id="titlebar-minimize" title="Minimize" className={button} onClick={() => run(getCurrentWindow().minimize, "minimize")}>
          <svg width="12" height="12" viewBox="0 0 12 12" aria-hidden>
            <rect x="1" y="5.5" width="10" height="1" fill="currentColor" />
          </svg>
        </button>
        <button
          id="titlebar-maximize"
          title="Maximize"
          className={button}
          onClick={() => run(getCurrentWindow().toggleMaximize, "maximize")}
        >
          <svg width="12" height="12" viewBox="0 0 12 12" aria-hidden>
            <rect x="1.5" y="1.5" width="9" height="9" fill="none" stroke="currentColor" />
          </svg>
        </button>
        <button
          id="titlebar-close"
          title="Close"
          className={cn(button, "hover:bg-[#e81123] hover:text-white")}
          onClick={() => run(getCurrentWindow().close, "close")}
        >
          <svg width="12" height="12" viewBox="0 0 12 12" aria-hidden>
            <path d="M1 1l10 10M11 1L1 11" stroke="currentColor" strokeWidth="1.2" />
          </svg>
        </button>
      </div>
    </div>
  );
}
