import type { ReactNode } from "react";
import { TitleBar } from "./TitleBar";
import { TITLE_BAR_HEIGHT, useDesktopTitleBar } from "./useDesktopTitleBar";

/** Puts the app below the title bar when the host draws no frame of its own. */
export function TitleBarLayout({ children }: { children: ReactNode }) {
  const shown = useDesktopTitleBar();
  if (!shown) return <>{children}</>;
  return (
    <>
      <div className="overflow-auto" style={{ marginTop: TITLE_BAR_HEIGHT, height: `calc(100vh - ${TITLE_BAR_HEIGHT}px)` }}>
        {children}
      </div>
      {/* Fixed at the top, but last in the keyboard's order: the page's own first stop comes first. */}
      <TitleBar />
    </>
  );
}
