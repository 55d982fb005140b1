import { memo, useMemo, useRef } from "react";
import { ResponsiveGridLayout, useContainerWidth, verticalCompactor, type ResponsiveLayouts } from "react-grid-layout";
import "react-grid-layout/css/styles.css";
import { cn } from "@/lib/utils";
import { useElementHeight } from "@/lib/useElementHeight";
import { boardRows, fillingRowHeight, GRID_GAP, ROW_HEIGHT } from "../boardFit";
import { GRID_BREAKPOINTS, GRID_COLUMNS } from "../hudDefaults";
import type { HudWidget, LayoutSet } from "../hudTypes";
import { HudWidgetView } from "../widgets/HudWidgetView";
import type { WidgetContext } from "../widgets/widgetData";

interface HudGridProps {
  widgets: HudWidget[];
  layouts: LayoutSet;
  context: WidgetContext;
  /** `byUser`: the change ends a drag or resize, not the grid's own compaction. */
  onLayoutsChange: (layouts: LayoutSet, byUser: boolean) => void;
  /** Both stay the same across renders, so that a widget renders again only when its own settings change. */
  onWidgetChange: (id: string, patch: Partial<HudWidget>) => void;
  onRemoveWidget: (widget: HudWidget) => void;
  /** Stretch the rows so the board fills the height it is given (board full screen). */
  fillHeight?: boolean;
}

/** The movable, resizable tiles; moving and resizing only while editing. Pushes reach the widgets, not the grid. */
export const HudGrid = memo(function HudGrid({
  widgets,
  layouts,
  context,
  onLayoutsChange,
  onWidgetChange,
  onRemoveWidget,
  fillHeight = false,
}: HudGridProps) {
  const { width, containerRef, mounted } = useContainerWidth();
  const area = useElementHeight<HTMLDivElement>();
  const rowHeight = fillHeight && area.height > 0 ? fillingRowHeight(area.height, boardRows(layouts, width)) : ROW_HEIGHT;
  const gesture = useRef(false);
  const startGesture = () => {
    gesture.current = true;
  };
  // The grid reports the layout after the stop callback; the flag outlives it by one turn.
  const endGesture = () => {
    setTimeout(() => (gesture.current = false), 0);
  };
  const tiles = useMemo(
    () =>
      widgets.map((widget) => (
        <div key={widget.id}>
          <HudWidgetView widget={widget} context={context} onChange={onWidgetChange} onRemove={onRemoveWidget} />
        </div>
      )),
    [widgets, context, onWidgetChange, onRemoveWidget],
  );
  return (
    <div ref={area.ref} className={cn("min-h-0 w-full", fillHeight && "flex-1")}>
      <div ref={containerRef} className="w-full">
        {mounted && (
          <ResponsiveGridLayout
            width={width}
            layouts={layouts as ResponsiveLayouts}
            breakpoints={GRID_BREAKPOINTS}
            cols={GRID_COLUMNS}
            rowHeight={rowHeight}
            margin={[GRID_GAP, GRID_GAP]}
            containerPadding={[GRID_GAP, GRID_GAP]}
            compactor={verticalCompactor}
            dragConfig={{ enabled: context.editing }}
            resizeConfig={{ enabled: context.editing }}
            onDragStart={startGesture}
            onResizeStart={startGesture}
            onDragStop={endGesture}
            onResizeStop={endGesture}
            onLayoutChange={(_, all) => onLayoutsChange(all as LayoutSet, gesture.current)}
          >
            {tiles}
          </ResponsiveGridLayout>
        )}
      </div>
    </div>
  );
});
