import { useLayoutEffect, useRef, useState } from "react";
import { Pencil } from "lucide-react";
import { Button } from "@/components/ui/button";
import type { TriggerGraph } from "./surveyService";
import { BOARD_GAP, BOARD_ROW_HEIGHT, linkPath, statusBoxHeight, type Box } from "./triggerGeometry";

export type GraphTemplate = TriggerGraph["templates"][number];
export type GraphBoard = GraphTemplate["status_groups"][number]["boards"][number];

const GROUP_GAP = 16;

function boxOf(element: Element, origin: DOMRect): Box {
  const rect = element.getBoundingClientRect();
  return { left: rect.left - origin.left, top: rect.top - origin.top, width: rect.width, height: rect.height };
}

/** Template → statuses → boards, joined by curves that follow the drawing's size. */
export function TriggerDiagram({ template, onEdit }: { template: GraphTemplate; onEdit: (board: GraphBoard, status: string) => void }) {
  const container = useRef<HTMLDivElement>(null);
  const [paths, setPaths] = useState<string[]>([]);

  useLayoutEffect(() => {
    const root = container.current;
    if (!root) return;
    const measure = () => {
      const origin = root.getBoundingClientRect();
      const node = (name: string) => root.querySelector(`[data-node="${name}"]`);
      const templateBox = node("template");
      if (!templateBox) return;
      const next: string[] = [];
      template.status_groups.forEach((group, statusIndex) => {
        const status = node(`status-${statusIndex}`);
        if (!status) return;
        next.push(linkPath(boxOf(templateBox, origin), boxOf(status, origin)));
        group.boards.forEach((_, boardIndex) => {
          const board = node(`board-${statusIndex}-${boardIndex}`);
          if (board) next.push(linkPath(boxOf(status, origin), boxOf(board, origin)));
        });
      });
      setPaths(next);
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(root);
    return () => observer.disconnect();
  }, [template]);

  return (
    <div ref={container} className="relative grid grid-cols-3 gap-12 rounded-lg border p-4" data-testid="trigger-diagram">
      <svg className="pointer-events-none absolute inset-0 size-full overflow-visible" aria-hidden>
        {paths.map((path) => (
          <path key={path} d={path} fill="none" stroke="currentColor" strokeOpacity={0.35} strokeWidth={1.5} data-testid="trigger-link" />
        ))}
      </svg>
      <div className="flex items-center">
        <div data-node="template" className="w-full rounded-md border bg-primary/10 p-3 text-sm font-medium">
          {template.name}
        </div>
      </div>
      <div className="flex flex-col justify-center" style={{ gap: GROUP_GAP }}>
        {template.status_groups.map((group, statusIndex) => (
          <div
            key={group.status_name}
            data-node={`status-${statusIndex}`}
            className="flex items-center rounded-md border bg-muted px-3 text-sm"
            style={{ height: statusBoxHeight(group.boards.length) }}
          >
            {group.status_name}
          </div>
        ))}
      </div>
      <div className="flex flex-col justify-center" style={{ gap: GROUP_GAP }}>
        {template.status_groups.map((group, statusIndex) => (
          <div key={group.status_name} className="flex flex-col" style={{ gap: BOARD_GAP }}>
            {group.boards.map((board, boardIndex) => (
              <div
                key={board.trigger_id}
                data-node={`board-${statusIndex}-${boardIndex}`}
                className="flex items-center justify-between rounded-md border px-3 text-sm"
                style={{ height: BOARD_ROW_HEIGHT }}
              >
                {board.name}
                <Button
                  variant="ghost"
                  size="icon"
                  aria-label={`Edit mapping for ${board.name}`}
                  onClick={() => onEdit(board, group.status_name)}
                >
                  <Pencil />
                </Button>
              </div>
            ))}
          </div>
        ))}
      </div>
    </div>
  );
}
