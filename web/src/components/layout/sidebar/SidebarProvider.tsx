import { createContext, useCallback, useContext, useEffect, useRef, useState, type ReactNode } from "react";
import { readSidebarOpen, writeSidebarOpen } from "./sidebarCookie";

export const MOBILE_BREAKPOINT = 768;

interface SidebarContextValue {
  /** Expanded (true) or icon-only (false) on a desktop. */
  open: boolean;
  setOpen: (open: boolean) => void;
  /** The sheet on phones and narrow windows. */
  openMobile: boolean;
  setOpenMobile: (open: boolean) => void;
  isMobile: boolean;
  toggleSidebar: () => void;
}

const SidebarContext = createContext<SidebarContextValue | null>(null);

const isPhone = () => document.body.classList.contains("platform-mobile");
const isNarrow = () => window.innerWidth < MOBILE_BREAKPOINT || isPhone();

export function SidebarProvider({ children }: { children: ReactNode }) {
  const [open, setOpenState] = useState(readSidebarOpen);
  const [openMobile, setOpenMobile] = useState(false);
  const [isMobile, setIsMobile] = useState(isNarrow);
  const sheetWasOpen = useRef(false);

  const setOpen = useCallback((next: boolean) => {
    setOpenState(next);
    writeSidebarOpen(next);
  }, []);

  const toggleSidebar = useCallback(() => {
    if (isMobile) setOpenMobile((current) => !current);
    else setOpen(!open);
  }, [isMobile, open, setOpen]);

  useEffect(() => {
    const onResize = () => {
      const narrow = isNarrow();
      setIsMobile((wasNarrow) => {
        if (narrow && !wasNarrow) setOpenMobile(false);
        if (!narrow && wasNarrow && !sheetWasOpen.current) setOpen(false);
        return narrow;
      });
    };
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, [setOpen]);

  useEffect(() => {
    sheetWasOpen.current = openMobile;
  }, [openMobile]);

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key.toLowerCase() === "b" && (event.ctrlKey || event.metaKey)) {
        event.preventDefault();
        toggleSidebar();
      }
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [toggleSidebar]);

  return (
    <SidebarContext.Provider value={{ open, setOpen, openMobile, setOpenMobile, isMobile, toggleSidebar }}>
      {children}
    </SidebarContext.Provider>
  );
}

export function useSidebar(): SidebarContextValue {
  const value = useContext(SidebarContext);
  if (!value) throw new Error("useSidebar must be used within a SidebarProvider");
  return value;
}
