import { FIXED_NODE_IDS, type FlowEdge, type FlowGraph, type FlowNode } from "./flowModel";

export const TEMPLATE_FILE_NAME = "ivr-flow-template.json";

const plain = <T>(value: T): T => JSON.parse(JSON.stringify(value ?? {}));

/** The file text of a flow: only the id, type, position and data of each node, and the five edge keys. */
export function flowTemplateText({ nodes, edges }: FlowGraph): string {
  const file = {
    nodes: nodes.map(({ id, type, position, data }) => ({ id, type, position: plain(position), data: plain(data) })),
    edges: edges.map(({ id, source, target, type, data }) => ({ id, source, target, type, data: plain(data) })),
  };
  return JSON.stringify(file, null, 2);
}

/** Reads a template file; throws when it does not parse or lacks its node or edge list. */
export function parseFlowTemplate(text: string): FlowGraph {
  const parsed: unknown = JSON.parse(text);
  if (!parsed || typeof parsed !== "object") throw new Error("template is not an object");
  const { nodes, edges } = parsed as { nodes?: unknown; edges?: unknown };
  if (!Array.isArray(nodes) || !Array.isArray(edges)) throw new Error("template lacks nodes or edges");
  return { nodes: nodes as FlowNode[], edges: (edges as FlowEdge[]).map((edge) => ({ ...edge, type: "interactive" })) };
}

/** Canvas flags the file does not carry: the fixed nodes cannot be deleted. */
export function withCanvasFlags(nodes: FlowNode[]): FlowNode[] {
  return nodes.map((node) => (FIXED_NODE_IDS.includes(node.id) ? { ...node, deletable: false } : node));
}
