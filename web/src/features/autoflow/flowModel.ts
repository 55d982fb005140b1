import type { Edge, Node } from "@xyflow/react";

export type FlowNodeType = "timeRule" | "ring" | "audioMessage" | "voicemail" | "callEnds" | "nodeConnector" | "audioPlayer";
export type AddableNodeType = "ring" | "audioMessage" | "voicemail" | "timeRule" | "audioPlayer";

export interface TimeSlot {
  from: string;
  to: string;
}

export interface TimeRuleBranch {
  id: string;
  title: string;
  schedule: { days: string[]; timeSlots: TimeSlot[] };
  isDefaultBranch?: boolean;
}

export interface TimeRuleSettings {
  timezone: string;
  branches: TimeRuleBranch[];
}

export interface VoicemailSettings {
  title?: string;
  greeting: string;
  maxDuration?: number;
  afterRecording: "hangup" | "continue";
}

export interface AudioFile {
  name: string;
  url: string;
}

export interface AudioPlayerSettings {
  title: string;
  audioFile: AudioFile | null;
  description: string;
}

export interface FlowNodeData extends Record<string, unknown> {
  label: string;
  settings?: Record<string, unknown>;
  canDelete?: boolean;
  title?: string;
  isChild?: boolean;
  parentId?: string;
  isDefaultBranch?: boolean;
  edgeId?: string;
  sourceId?: string;
  targetId?: string;
}

export interface FlowEdgeData extends Record<string, unknown> {
  showButton?: boolean;
  isChildEdge?: boolean;
  edgeId?: string;
  sourceId?: string;
  targetId?: string;
  parentBranchId?: string;
}

export type FlowNode = Node<FlowNodeData>;
export type FlowEdge = Edge<FlowEdgeData>;
export interface FlowGraph {
  nodes: FlowNode[];
  edges: FlowEdge[];
}

interface NodeTypeInfo {
  label: string;
  sourceButton: boolean;
  targetButton: boolean;
  canDelete: boolean;
  opensSettings: boolean;
  defaultSettings?: () => Record<string, unknown>;
}

const WEEKDAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday"];

export const NODE_TYPES: Record<FlowNodeType, NodeTypeInfo> = {
  timeRule: {
    label: "Time Rule",
    sourceButton: true,
    targetButton: true,
    canDelete: true,
    opensSettings: true,
    defaultSettings: (): TimeRuleSettings & Record<string, unknown> => ({
      timezone: "(UTC+0100) Madrid",
      branches: [
        {
          id: "business-hours",
          title: "Monday, Tuesday, Wednesday...",
          schedule: { days: [...WEEKDAYS], timeSlots: [{ from: "09:00", to: "17:00" }] },
        },
      ],
    }),
  },
  ring: { label: "Ring", sourceButton: true, targetButton: true, canDelete: true, opensSettings: true },
  audioMessage: { label: "Audio Message", sourceButton: true, targetButton: true, canDelete: true, opensSettings: true },
  voicemail: {
    label: "Voicemail",
    sourceButton: true,
    targetButton: true,
    canDelete: true,
    opensSettings: true,
    defaultSettings: (): VoicemailSettings & Record<string, unknown> => ({
      greeting: "Please leave a message after the tone",
      afterRecording: "hangup",
      maxDuration: 60,
    }),
  },
  callEnds: { label: "Call Ends", sourceButton: false, targetButton: false, canDelete: false, opensSettings: true },
  nodeConnector: { label: "Node Connector", sourceButton: false, targetButton: false, canDelete: false, opensSettings: false },
  audioPlayer: {
    label: "Audio Player",
    sourceButton: true,
    targetButton: true,
    canDelete: true,
    opensSettings: true,
    defaultSettings: (): AudioPlayerSettings & Record<string, unknown> => ({ title: "", audioFile: null, description: "" }),
  },
};

export const ADDABLE_TYPES: AddableNodeType[] = ["ring", "audioMessage", "voicemail", "timeRule", "audioPlayer"];

export const isFlowNodeType = (type: unknown): type is FlowNodeType => typeof type === "string" && type in NODE_TYPES;

export const FIXED_NODE_IDS = ["start", "end"];

/** A default branch catches every time not covered by the listed branches. */
export const isDefaultBranch = (branch: TimeRuleBranch) => branch.id === "any-other-time" || branch.isDefaultBranch === true;

export function startingGraph(): FlowGraph {
  return {
    nodes: [
      { id: "start", type: "ring", position: { x: 400, y: 50 }, data: { label: "Call comes in" } },
      { id: "end", type: "callEnds", position: { x: 400, y: 200 }, data: { label: "Call Ends" } },
    ],
    edges: [{ id: "edge-1", source: "start", target: "end", type: "interactive", data: {} }],
  };
}
