import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { useSidebar } from "@/components/layout/sidebar/SidebarProvider";
import { inboxLayout } from "./inboxLayout";

/** The inbox layout, recomputed on resize and whenever the sidebar changes state. */
export function useInboxLayout() {
  const { windowWidth } = useAvailableWidth();
  const { isMobile, open } = useSidebar();
  return { ...inboxLayout(windowWidth, isMobile, open), isMobile };
}
