import { isFlowNodeType, NODE_TYPES, type FlowEdgeData } from "./flowModel";

const typeOfId = (id: string) => id.split("-")[0]!;
const BRANCH_TARGET_MARKS = ["-branch-", "-business", "-other"];

/** Whether the edge offers its "+" button: an explicit flag wins, else the node types and ids decide. */
export function edgeShowsAddButton(source: string, target: string, data: FlowEdgeData | undefined): boolean {
  if (data?.showButton === false) return false;
  if (data?.showButton === true) return true;
  if (data?.isChildEdge) return false;
  const sourceType = typeOfId(source);
  const targetType = typeOfId(target);
  if (isFlowNodeType(sourceType) && !NODE_TYPES[sourceType].sourceButton) return false;
  if (isFlowNodeType(targetType) && !NODE_TYPES[targetType].targetButton) return false;
  if (BRANCH_TARGET_MARKS.some((mark) => target.includes(mark))) return false;
  return !source.includes("-connector");
}

const HANDLE_GAP = 8;
const BUTTON_REACH = 60;

export interface EdgeGeometry {
  path: string;
  buttonX: number;
  buttonY: number;
}

/**
 * Square-cornered path: down from the source to half-way, across to the target's x, down to the target.
 * `sourceBelow`/`targetAbove` tell which side of the node each handle sits on.
 */
export function interactiveEdgeGeometry(
  sourceX: number,
  sourceY: number,
  targetX: number,
  targetY: number,
  sourceBelow = true,
  targetAbove = true,
): EdgeGeometry {
  const startY = sourceY + (sourceBelow ? HANDLE_GAP : -HANDLE_GAP);
  const endY = targetY + (targetAbove ? -HANDLE_GAP : HANDLE_GAP);
  const midY = (startY + endY) / 2;
  const toward = Math.sign(midY - startY) || 1;
  const reach = Math.min(BUTTON_REACH, Math.abs(midY - startY) - 10);
  return {
    path: `M ${sourceX} ${startY} L ${sourceX} ${midY} L ${targetX} ${midY} L ${targetX} ${endY}`,
    buttonX: sourceX,
    buttonY: startY + toward * reach,
  };
}
