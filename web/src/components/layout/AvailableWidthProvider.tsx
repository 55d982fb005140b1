import { createContext, useContext, useEffect, useState, type ReactNode } from "react";
import { useSidebar } from "./sidebar/SidebarProvider";

export const SIDEBAR_WIDTH = 256;
export const SIDEBAR_ICON_WIDTH = 48;
export const NOTIFICATIONS_PANEL_WIDTH = 384;

export interface WidthInputs {
  windowWidth: number;
  isMobile: boolean;
  sidebarOpen: boolean;
  panelOpen: boolean;
}

/** Width left for page content beside the sidebar and the notifications panel. */
export function computeAvailableWidth({ windowWidth, isMobile, sidebarOpen, panelOpen }: WidthInputs): number {
  const sidebar = isMobile ? 0 : sidebarOpen ? SIDEBAR_WIDTH : SIDEBAR_ICON_WIDTH;
  return windowWidth - sidebar - (panelOpen ? NOTIFICATIONS_PANEL_WIDTH : 0);
}

interface AvailableWidthValue {
  availableWidth: number;
  windowWidth: number;
  notificationsPanelOpen: boolean;
  setNotificationsPanelOpen: (open: boolean) => void;
}

const AvailableWidthContext = createContext<AvailableWidthValue | null>(null);

export function AvailableWidthProvider({ children }: { children: ReactNode }) {
  const { isMobile, open } = useSidebar();
  const [windowWidth, setWindowWidth] = useState(() => window.innerWidth);
  const [notificationsPanelOpen, setNotificationsPanelOpen] = useState(false);
  useEffect(() => {
    const onResize = () => setWindowWidth(window.innerWidth);
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, []);
  const availableWidth = computeAvailableWidth({ windowWidth, isMobile, sidebarOpen: open, panelOpen: notificationsPanelOpen });
  return (
    <AvailableWidthContext.Provider value={{ availableWidth, windowWidth, notificationsPanelOpen, setNotificationsPanelOpen }}>
      {children}
    </AvailableWidthContext.Provider>
  );
}

export function useAvailableWidth(): AvailableWidthValue {
  const value = useContext(AvailableWidthContext);
  if (!value) throw new Error("useAvailableWidth must be used within an AvailableWidthProvider");
  return value;
}

/** List pages switch to their list view below their own width (650, 768 or 900). */
export function useIsNarrow(breakpoint: 650 | 768 | 900): boolean {
  return useAvailableWidth().availableWidth < breakpoint;
}
