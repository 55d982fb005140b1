import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import {
  Background,
  Controls,
  ReactFlow,
  useReactFlow,
  type Connection,
  type EdgeChangeset,
  type NodeChangeset,
  type OnBeforeDelete,
} from "@xyflow/react";
import "@xyflow/react/dist/style.css";
import { addNodeAfterConnector, addNodeOnEdge } from "../addNode";
import { deleteNodeWithJoin } from "../deleteNode";
import { FIXED_NODE_IDS, NODE_TYPES, startingGraph, type FlowEdge, type FlowGraph, type FlowNode, type FlowNodeType } from "../flowModel";
import { flowTemplateText, parseFlowTemplate, TEMPLATE_FILE_NAME, withCanvasFlags } from "../flowTemplate";
import { layoutFlow } from "../layoutFlow";
import { addTimeRuleBranch, applyTimeRuleSettings, deleteTimeRuleBranch } from "../timeRuleBranches";
import { FlowActionsContext, type FlowActions } from "./flowActions";
import { FlowNodeCard } from "./FlowNodeCard";
import { InteractiveEdge } from "./InteractiveEdge";
import { NodeSettingsPanel } from "./NodeSettingsPanel";
import { TemplatesMenu } from "./TemplatesMenu";
import { useObjectUrls } from "./useObjectUrls";

const nodeTypes = Object.fromEntries(Object.keys(NODE_TYPES).map((type) => [type, FlowNodeCard]));
const edgeTypes = { interactive: InteractiveEdge };
const FIT = { padding: 0.2, minZoom: 0.5, maxZoom: 1 };

type Focus = { kind: "centre"; nodeId: string } | { kind: "fit" };

function downloadText(name: string, text: string) {
  const url = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  URL.revokeObjectURL(url);
}

const initialGraph = (): FlowGraph => {
  const graph = startingGraph();
  return { ...graph, nodes: withCanvasFlags(graph.nodes) };
};

/** The canvas, its header and the settings panel; the flow lives only while the page is open. */
export function FlowEditor() {
  const [graph, setGraph] = useState<FlowGraph>(initialGraph);
  const [panelNodeId, setPanelNodeId] = useState<string | null>(null);
  const [focus, setFocus] = useState<Focus | null>(null);
  const flow = useReactFlow<FlowNode, FlowEdge>();
  const objectUrls = useObjectUrls();

  // While the view moves, the canvas is one layer the browser slides and scales as a picture instead of painting
  // every node and edge again each frame; it is drawn afresh, sharp, once the move ends.
  const canvas = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!focus) return;
    const moving = (move: Promise<boolean>) => {
      canvas.current?.classList.add("flow-moving");
      void move.finally(() => canvas.current?.classList.remove("flow-moving"));
    };
    const timer = setTimeout(
      () => {
        if (focus.kind === "fit") {
          moving(flow.fitView({ padding: 0.2, duration: 800 }));
          return;
        }
        const node = flow.getNode(focus.nodeId);
        if (node) moving(flow.setCenter(node.position.x, node.position.y, { zoom: 1, duration: 800 }));
      },
      focus.kind === "fit" ? 100 : 50,
    );
    return () => clearTimeout(timer);
  }, [focus, flow]);

  // The actions stay the same object for the editor's life, so no node or edge renders again for them;
  // they read the graph of the moment.
  const current = useRef(graph);
  current.current = graph;
  const actions = useMemo<FlowActions>(
    () => ({
      addOnEdge(edgeId, sourceId, targetId, type) {
        const now = Date.now();
        setPanelNodeId(null);
        setGraph((current) => addNodeOnEdge(current, edgeId, sourceId, targetId, type, now));
        setFocus({ kind: "centre", nodeId: `${type}-${now}` });
      },
      addAfterConnector(connectorId, type) {
        const now = Date.now();
        setPanelNodeId(null);
        setGraph((current) => addNodeAfterConnector(current, connectorId, type, now));
        setFocus({ kind: "centre", nodeId: `${type}-${now}` });
      },
      deleteNode(nodeId) {
        const now = Date.now();
        const predecessorId = current.current.edges.find((edge) => edge.target === nodeId)?.source;
        setGraph((current) => deleteNodeWithJoin(current, nodeId, now));
        if (predecessorId) setFocus({ kind: "centre", nodeId: predecessorId });
        setPanelNodeId(null);
      },
    }),
    [],
  );

  const onNodesChange = useCallback(
    (changes: NodeChangeset<FlowNode>) => setGraph((current) => ({ ...current, nodes: changes.applyTo(current.nodes) })),
    [],
  );
  const onEdgesChange = useCallback(
    (changes: EdgeChangeset<FlowEdge>) => setGraph((current) => ({ ...current, edges: changes.applyTo(current.edges) })),
    [],
  );
  const onConnect = useCallback(
    (connection: Connection) =>
      setGraph((current) => ({
        ...current,
        edges: [
          ...current.edges,
          {
            id: `${connection.source}-to-${connection.target}-${Date.now()}`,
            source: connection.source,
            target: connection.target,
            type: "interactive",
            data: {},
          },
        ],
      })),
    [],
  );
  // The fixed nodes survive the delete key; edges and other nodes go as selected.
  const onBeforeDelete = useCallback<OnBeforeDelete<FlowNode, FlowEdge>>(
    async ({ nodes, edges }) => ({ nodes: nodes.filter((node) => !FIXED_NODE_IDS.includes(node.id)), edges }),
    [],
  );

  const importTemplate = (text: string) => {
    try {
      const parsed = parseFlowTemplate(text);
      setGraph({ nodes: withCanvasFlags(layoutFlow(parsed.nodes, parsed.edges)), edges: parsed.edges });
      setPanelNodeId(null);
      setFocus({ kind: "fit" });
    } catch (error) {
      console.error("Error processing template:", error);
    }
  };

  const panelNode = graph.nodes.find((node) => node.id === panelNodeId);
  return (
    <FlowActionsContext.Provider value={actions}>
      <div className="flex items-center justify-end gap-2 border-b p-2">
        <TemplatesMenu onExport={() => downloadText(TEMPLATE_FILE_NAME, flowTemplateText(graph))} onImport={importTemplate} />
        <button type="button" className="rounded-md bg-primary px-3 py-1.5 text-sm text-primary-foreground">
          Published
        </button>
      </div>
      <div className="flex min-h-0 flex-1">
        <div ref={canvas} className="relative min-w-0 flex-1 [&.flow-moving_.react-flow\_\_viewport]:will-change-transform">
          <ReactFlow<FlowNode, FlowEdge>
            nodes={graph.nodes}
            edges={graph.edges}
            nodeTypes={nodeTypes}
            edgeTypes={edgeTypes}
            defaultEdgeOptions={{ type: "interactive" }}
            // A raised edge's hit area would cover the "+" buttons, which sit in the label layer below it.
            elevateEdgesOnSelect={false}
            onNodesChange={onNodesChange}
            onEdgesChange={onEdgesChange}
            onConnect={onConnect}
            onBeforeDelete={onBeforeDelete}
            onNodeClick={(_, node) => {
              if (NODE_TYPES[node.type as FlowNodeType]?.opensSettings) setPanelNodeId(node.id);
            }}
            nodeOrigin={[0.5, 0.5]}
            minZoom={0.1}
            maxZoom={2}
            defaultViewport={{ x: 0, y: 0, zoom: 1 }}
            fitView
            fitViewOptions={FIT}
          >
            <Background />
            <Controls />
          </ReactFlow>
        </div>
        {panelNode && (
          <NodeSettingsPanel
            node={panelNode}
            objectUrls={objectUrls}
            onClose={() => setPanelNodeId(null)}
            onSettings={(nodeId, settings) =>
              setGraph((current) => ({
                ...current,
                nodes: current.nodes.map((node) =>
                  node.id === nodeId ? { ...node, data: { ...node.data, settings: { ...node.data.settings, ...settings } } } : node,
                ),
              }))
            }
            onTimeRuleSettings={(ruleId, settings) =>
              setGraph((current) => ({ ...current, nodes: applyTimeRuleSettings(current.nodes, ruleId, settings) }))
            }
            onAddBranch={(ruleId) => {
              const branchId = crypto.randomUUID();
              setGraph((current) => addTimeRuleBranch(current, ruleId, branchId));
              setFocus({ kind: "centre", nodeId: `${ruleId}-${branchId}` });
            }}
            onDeleteBranch={(ruleId, branchId) => {
              setGraph((current) => deleteTimeRuleBranch(current, ruleId, branchId));
              setFocus({ kind: "centre", nodeId: ruleId });
            }}
          />
        )}
      </div>
    </FlowActionsContext.Provider>
  );
}
