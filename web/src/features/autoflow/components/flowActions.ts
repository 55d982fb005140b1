import { createContext, useContext } from "react";
import type { AddableNodeType } from "../flowModel";

/** What the canvas's nodes and edges may ask the editor to do. */
export interface FlowActions {
  addOnEdge(edgeId: string, sourceId: string, targetId: string, type: AddableNodeType): void;
  addAfterConnector(connectorId: string, type: AddableNodeType): void;
  deleteNode(nodeId: string): void;
}

export const FlowActionsContext = createContext<FlowActions | null>(null);

export function useFlowActions(): FlowActions {
  const actions = useContext(FlowActionsContext);
  if (!actions) throw new Error("useFlowActions outside the flow editor");
  return actions;
}
