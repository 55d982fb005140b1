import { FIXED_NODE_IDS, type FlowEdge, type FlowGraph } from "./flowModel";
import { layoutFlow } from "./layoutFlow";

export interface DeleteResult extends FlowGraph {
  predecessorId?: string;
}

/** Ids reachable from `fromId` along the edges, not walking past `stopId` (which is included). */
export function reachableUpTo(edges: FlowEdge[], fromId: string, stopId: string): Set<string> {
  const seen = new Set([fromId]);
  const queue = [fromId];
  while (queue.length > 0) {
    const id = queue.shift()!;
    if (id === stopId) continue;
    for (const edge of edges) {
      if (edge.source === id && !seen.has(edge.target)) {
        seen.add(edge.target);
        queue.push(edge.target);
      }
    }
  }
  return seen;
}

/** Removes a node (a time rule with its branches and connector) and joins its predecessor to its successor. */
export function deleteNodeWithJoin(graph: FlowGraph, nodeId: string, now: number): DeleteResult {
  const { nodes, edges } = graph;
  const node = nodes.find((item) => item.id === nodeId);
  if (!node) return graph;
  const isRule = node.type === "timeRule" && !node.data.isChild;
  const connectorId = `${nodeId}-connector`;
  const predecessorId = edges.find((edge) => edge.target === nodeId)?.source;
  const exitFrom = isRule ? connectorId : nodeId;
  let successorId = edges.find((edge) => edge.source === exitFrom)?.target;
  if (!successorId && edges.some((edge) => edge.target === "end")) successorId = "end";

  const prefix = `${nodeId}-`;
  const removed = isRule ? reachableUpTo(edges, nodeId, connectorId) : new Set([nodeId]);
  for (const item of nodes) if (item.id.startsWith(prefix)) removed.add(item.id);
  for (const edge of edges) {
    if (edge.data?.parentBranchId === nodeId || edge.source.startsWith(prefix) || edge.target.startsWith(prefix)) {
      removed.add(edge.source);
      removed.add(edge.target);
    }
  }
  for (const kept of [...FIXED_NODE_IDS, successorId]) if (kept) removed.delete(kept);

  const leftEdges = edges.filter((edge) => !removed.has(edge.source) && !removed.has(edge.target));
  if (predecessorId && successorId && !removed.has(predecessorId)) {
    const intoSuccessor = edges.find((edge) => edge.target === successorId && edge.source === exitFrom);
    const parentBranchId = intoSuccessor?.data?.parentBranchId;
    leftEdges.push({
      id: `${predecessorId}-to-${successorId}-${now}`,
      source: predecessorId,
      target: successorId,
      type: "interactive",
      data: {
        showButton: true,
        edgeId: `${predecessorId}-to-${successorId}`,
        sourceId: predecessorId,
        targetId: successorId,
        ...(parentBranchId ? { parentBranchId } : {}),
      },
    });
  }
  const leftNodes = layoutFlow(
    nodes.filter((item) => !removed.has(item.id)),
    leftEdges,
  );
  return { nodes: leftNodes, edges: leftEdges, predecessorId };
}
