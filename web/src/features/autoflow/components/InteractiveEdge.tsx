import { memo } from "react";
import { BaseEdge, EdgeLabelRenderer, Position, type EdgeProps } from "@xyflow/react";
import { PlusIcon } from "lucide-react";
import { motion } from "motion/react";
import { edgeShowsAddButton, interactiveEdgeGeometry } from "../edgeRules";
import type { FlowEdge } from "../flowModel";
import { AddNodeMenu } from "./AddNodeMenu";
import { useFlowActions } from "./flowActions";

/** A square-cornered edge with a "+" that adds a node on it; it renders again only when its own props change. */
export const InteractiveEdge = memo(function InteractiveEdge({
  id,
  source,
  target,
  data,
  sourceX,
  sourceY,
  targetX,
  targetY,
  sourcePosition,
  targetPosition,
}: EdgeProps<FlowEdge>) {
  const actions = useFlowActions();
  const geometry = interactiveEdgeGeometry(
    sourceX,
    sourceY,
    targetX,
    targetY,
    sourcePosition !== Position.Top,
    targetPosition !== Position.Bottom,
  );
  return (
    <>
      <BaseEdge id={id} path={geometry.path} style={{ strokeWidth: 2 }} />
      {edgeShowsAddButton(source, target, data) && (
        <EdgeLabelRenderer>
          <div
            className="nodrag nopan pointer-events-auto absolute"
            style={{ transform: `translate(-50%, -50%) translate(${geometry.buttonX}px, ${geometry.buttonY}px)` }}
          >
            <AddNodeMenu
              onChoose={(type) => actions.addOnEdge(id, source, target, type)}
              trigger={(opened) => (
                <motion.button
                  type="button"
                  aria-label="Add node"
                  data-edge={id}
                  className="flex size-5 items-center justify-center rounded-full border bg-background shadow-sm hover:bg-accent"
                  initial={opened ? false : { scale: 0 }}
                  animate={{ scale: 1 }}
                  transition={{ type: "spring", stiffness: 260, damping: 20, delay: 0.2 }}
                >
                  <PlusIcon className="size-3" />
                </motion.button>
              )}
            />
          </div>
        </EdgeLabelRenderer>
      )}
    </>
  );
});
