import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";

/** The console's lists go narrow in a small window or when little content width is left. */
export function useConsoleNarrow(windowBelow = 768, contentBelow = 650): boolean {
  const { availableWidth, windowWidth } = useAvailableWidth();
  return windowWidth < windowBelow || availableWidth < contentBelow;
}
