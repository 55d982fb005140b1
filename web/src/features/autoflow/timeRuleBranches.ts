import { isDefaultBranch, type FlowEdge, type FlowGraph, type FlowNode, type TimeRuleBranch, type TimeRuleSettings } from "./flowModel";
import { reachableUpTo } from "./deleteNode";
import { layoutFlow } from "./layoutFlow";

const settingsOf = (rule: FlowNode) => rule.data.settings as unknown as TimeRuleSettings;

/** Writes a rule's settings; its label follows the first branch and each branch node follows its branch. */
export function applyTimeRuleSettings(nodes: FlowNode[], ruleId: string, settings: TimeRuleSettings): FlowNode[] {
  const titles = new Map(settings.branches.map((branch) => [`${ruleId}-${branch.id}`, branch.title]));
  return nodes.map((node) => {
    if (node.id === ruleId) {
      const label = settings.branches[0]?.title ?? node.data.label;
      return { ...node, data: { ...node.data, settings: { ...settings }, label } };
    }
    const title = titles.get(node.id);
    return title === undefined ? node : { ...node, data: { ...node.data, label: title } };
  });
}

export function newBranch(id: string): TimeRuleBranch {
  return { id, title: "New Branch", schedule: { days: [], timeSlots: [{ from: "09:00", to: "17:00" }] } };
}

/** Adds a branch before the catch-all, with its node and, when the rule has a connector, its two edges. */
export function addTimeRuleBranch(graph: FlowGraph, ruleId: string, branchId: string): FlowGraph & { branchNodeId: string } {
  const rule = graph.nodes.find((node) => node.id === ruleId);
  if (!rule) return { ...graph, branchNodeId: "" };
  const branches = [...(settingsOf(rule).branches ?? [])];
  const catchAll = branches.findIndex(isDefaultBranch);
  branches.splice(catchAll === -1 ? branches.length : catchAll, 0, newBranch(branchId));
  const branchNodeId = `${ruleId}-${branchId}`;
  const connectorId = `${ruleId}-connector`;
  const branchNode: FlowNode = {
    id: branchNodeId,
    type: "timeRule",
    position: { x: rule.position.x, y: rule.position.y + 100 },
    data: { label: "New Branch", isChild: true, parentId: ruleId, canDelete: false },
  };
  const edges: FlowEdge[] = [...graph.edges];
  if (graph.nodes.some((node) => node.id === connectorId)) {
    edges.push(
      {
        id: `${ruleId}-to-${branchId}`,
        source: ruleId,
        target: branchNodeId,
        type: "interactive",
        data: { showButton: true, isChildEdge: true },
      },
      {
        id: `${branchNodeId}-to-${connectorId}`,
        source: branchNodeId,
        target: connectorId,
        type: "interactive",
        data: { showButton: false },
      },
    );
  }
  const withRule = graph.nodes.map((node) =>
    node.id === ruleId ? { ...node, data: { ...node.data, settings: { ...settingsOf(rule), branches } } } : node,
  );
  return { nodes: layoutFlow([...withRule, branchNode], edges), edges, branchNodeId };
}

/** Removes a branch, its node and everything hung under it up to the connector, which stays. */
export function deleteTimeRuleBranch(graph: FlowGraph, ruleId: string, branchId: string): FlowGraph {
  const connectorId = `${ruleId}-connector`;
  const removed = reachableUpTo(graph.edges, `${ruleId}-${branchId}`, connectorId);
  removed.delete(connectorId);
  const edges = graph.edges.filter(
    (edge) => !removed.has(edge.source) && !removed.has(edge.target) && edge.data?.parentBranchId !== branchId,
  );
  const nodes = graph.nodes
    .filter((node) => !removed.has(node.id))
    .map((node) => {
      if (node.id !== ruleId) return node;
      const settings = settingsOf(node);
      return { ...node, data: { ...node.data, settings: { ...settings, branches: settings.branches.filter((b) => b.id !== branchId) } } };
    });
  return { nodes: layoutFlow(nodes, edges), edges };
}
