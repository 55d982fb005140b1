import {
  isDefaultBranch,
  NODE_TYPES,
  type AddableNodeType,
  type FlowEdge,
  type FlowGraph,
  type FlowNode,
  type TimeRuleSettings,
} from "./flowModel";
import { layoutFlow } from "./layoutFlow";

export interface AddResult extends FlowGraph {
  newNodeId: string;
}

const interactive = (id: string, source: string, target: string, data: FlowEdge["data"]): FlowEdge => ({
  id,
  source,
  target,
  type: "interactive",
  data,
});

function placeBetween(source: FlowNode | undefined, target: FlowNode | undefined) {
  if (source && target) return { x: (source.position.x + target.position.x) / 2, y: (source.position.y + target.position.y) / 2 };
  if (source) return { x: source.position.x, y: source.position.y + 100 };
  if (target) return { x: target.position.x, y: target.position.y - 100 };
  return { x: 400, y: 200 };
}

function newNodeOf(type: AddableNodeType, id: string, position: FlowNode["position"]): FlowNode {
  const info = NODE_TYPES[type];
  const settings = { ...(info.defaultSettings?.() ?? {}) };
  const branches = Array.isArray(settings.branches) ? structuredClone(settings.branches) : [];
  return { id, type, position, data: { label: info.label, settings: { ...settings, branches }, canDelete: info.canDelete } };
}

/** The rule's connector, one node per branch plus the catch-all, and the six kinds of edges that tie them in. */
function timeRuleParts(rule: FlowNode, sourceId: string, targetId: string, targetExists: boolean): FlowGraph {
  const ruleId = rule.id;
  const connectorId = `${ruleId}-connector`;
  const nodes: FlowNode[] = [
    {
      id: connectorId,
      type: "nodeConnector",
      position: { x: rule.position.x, y: rule.position.y + 200 },
      data: { label: "Node Connector", canDelete: false, edgeId: `${ruleId}-to-${targetId}`, sourceId: ruleId, targetId },
    },
  ];
  const edges: FlowEdge[] = [interactive(`${sourceId}-to-${ruleId}`, sourceId, ruleId, { showButton: true })];
  const branches = ((rule.data.settings as unknown as TimeRuleSettings).branches ?? []).filter((branch) => !isDefaultBranch(branch));
  const addBranch = (branchId: string, label: string, index: number, isDefault: boolean) => {
    const branchNodeId = `${ruleId}-${branchId}`;
    nodes.push({
      id: branchNodeId,
      type: "timeRule",
      position: { x: 0, y: 100 + 100 * index },
      data: { label, isChild: true, parentId: ruleId, canDelete: false, ...(isDefault ? { isDefaultBranch: true } : {}) },
    });
    edges.push(interactive(`${ruleId}-to-${branchId}`, ruleId, branchNodeId, { showButton: true, isChildEdge: true }));
    edges.push(interactive(`${branchNodeId}-to-${connectorId}`, branchNodeId, connectorId, { showButton: false }));
  };
  branches.forEach((branch, index) => addBranch(branch.id, branch.title, index, false));
  addBranch("any-other-time", "Any other time", branches.length, true);
  if (targetExists) edges.push(interactive(`${connectorId}-to-${targetId}`, connectorId, targetId, { showButton: true }));
  return { nodes, edges };
}

/** Puts a new node of `type` on the edge from `sourceId` to `targetId`, replacing `edgeId`, and lays the graph out. */
export function addNodeOnEdge(
  graph: FlowGraph,
  edgeId: string,
  sourceId: string,
  targetId: string,
  type: AddableNodeType,
  now: number,
  parentBranchId?: string,
): AddResult {
  const source = graph.nodes.find((node) => node.id === sourceId);
  const target = graph.nodes.find((node) => node.id === targetId);
  const newNodeId = `${type}-${now}`;
  const node = newNodeOf(type, newNodeId, placeBetween(source, target));
  const parts: FlowGraph =
    type === "timeRule"
      ? timeRuleParts(node, sourceId, targetId, Boolean(target))
      : {
          nodes: [],
          edges: [
            interactive(`${sourceId}-to-${newNodeId}-${now}`, sourceId, newNodeId, {
              showButton: true,
              edgeId: `${sourceId}-to-${newNodeId}`,
              sourceId,
              targetId: newNodeId,
              ...(parentBranchId ? { parentBranchId } : {}),
            }),
            interactive(`${newNodeId}-to-${targetId}-${now}`, newNodeId, targetId, {
              showButton: true,
              edgeId: `${newNodeId}-to-${targetId}`,
              sourceId: newNodeId,
              targetId,
              ...(parentBranchId ? { parentBranchId } : {}),
            }),
          ],
        };
  const edges = [...graph.edges.filter((edge) => edge.id !== edgeId), ...parts.edges];
  const nodes = layoutFlow([...graph.nodes, node, ...parts.nodes], edges);
  return { nodes, edges, newNodeId };
}

/** The connector's own "+": a node between the connector and whatever follows it. */
export function addNodeAfterConnector(graph: FlowGraph, connectorId: string, type: AddableNodeType, now: number): AddResult {
  const connector = graph.nodes.find((node) => node.id === connectorId);
  const outgoing = graph.edges.filter((edge) => edge.source === connectorId);
  const targetId = outgoing[0]?.target ?? connector?.data.targetId ?? "end";
  const trimmed = { nodes: graph.nodes, edges: graph.edges.filter((edge) => edge.source !== connectorId) };
  return addNodeOnEdge(trimmed, "", connectorId, targetId, type, now, connectorId.split("-")[0]);
}
