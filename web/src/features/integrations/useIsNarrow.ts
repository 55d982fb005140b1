import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";

const NARROW_BELOW = 650;

/** Integration pages draw frameless cards and lists below 650 px of available width. */
export function useIsNarrow(): boolean {
  return useAvailableWidth().availableWidth < NARROW_BELOW;
}
