import { stratify, tree } from "d3-hierarchy";
import type { FlowEdge, FlowNode } from "./flowModel";

const NODE_WIDTH = 300;
const NODE_HEIGHT = 200;
const CENTRE_X = 400;
const TOP_Y = 50;

/** Lays the graph out as a tree rooted at "start"; a graph that is no tree keeps its positions. */
export function layoutFlow(nodes: FlowNode[], edges: FlowEdge[]): FlowNode[] {
  const unique = [...new Map(nodes.map((node) => [node.id, node])).values()];
  const ids = new Set(unique.map((node) => node.id));
  const parentOf = new Map<string, string>();
  for (const edge of edges) {
    if (ids.has(edge.source) && ids.has(edge.target)) parentOf.set(edge.target, edge.source);
  }
  try {
    const root = stratify<FlowNode>()
      .id((node) => node.id)
      .parentId((node) => parentOf.get(node.id) ?? (node.id === "start" ? undefined : "start"))(unique);
    const laidOut = tree<FlowNode>()
      .nodeSize([NODE_WIDTH, NODE_HEIGHT])
      .separation((a, b) => (a.parent === b.parent ? 1.2 : 2))(root);
    const all = laidOut.descendants();
    const xs = all.map((item) => item.x);
    const shift = (Math.min(...xs) + Math.max(...xs)) / 2;
    const placed = new Map(all.map((item) => [item.id!, { x: item.x - shift + CENTRE_X, y: item.y + TOP_Y }]));
    // A node that stays where it was keeps its object, so the canvas leaves its card alone.
    return unique.map((node) => {
      const position = placed.get(node.id);
      return !position || (position.x === node.position.x && position.y === node.position.y) ? node : { ...node, position };
    });
  } catch (error) {
    console.error("Layout error:", error);
    return nodes;
  }
}
