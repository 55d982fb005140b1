import { memo } from "react";
import { Handle, Position, type NodeProps } from "@xyflow/react";
import {
  ClockIcon,
  MicIcon,
  MoreVerticalIcon,
  MusicIcon,
  PhoneIcon,
  PhoneOffIcon,
  PlusIcon,
  Volume2Icon,
  type LucideIcon,
} from "lucide-react";
import { DropdownMenuItem } from "@/components/ui/dropdown-menu";
import { cn } from "@/lib/utils";
import {
  FIXED_NODE_IDS,
  NODE_TYPES,
  type AudioPlayerSettings,
  type FlowNode,
  type FlowNodeType,
  type VoicemailSettings,
} from "../flowModel";
import { AddNodeMenu } from "./AddNodeMenu";
import { useFlowActions } from "./flowActions";
import { MenuOnDemand } from "./MenuOnDemand";

const ICONS: Record<FlowNodeType, LucideIcon> = {
  timeRule: ClockIcon,
  ring: PhoneIcon,
  audioMessage: Volume2Icon,
  voicemail: MicIcon,
  callEnds: PhoneOffIcon,
  nodeConnector: PlusIcon,
  audioPlayer: MusicIcon,
};

const handleClass = "!size-1.5";

function titleOf(node: Pick<FlowNode, "type" | "data">): string {
  const settings = node.data.settings as Partial<VoicemailSettings & AudioPlayerSettings> | undefined;
  const base = (node.type === "voicemail" || node.type === "audioPlayer") && settings?.title ? settings.title : node.data.label;
  return node.data.title ? `${base} (${node.data.title})` : base;
}

function detailOf(node: Pick<FlowNode, "type" | "data">): string | undefined {
  const settings = node.data.settings as Partial<VoicemailSettings & AudioPlayerSettings> | undefined;
  if (node.type === "voicemail") return settings?.greeting;
  if (node.type === "audioPlayer") return settings?.audioFile?.name;
  return undefined;
}

function ConnectorNode({ id }: { id: string }) {
  const actions = useFlowActions();
  return (
    <div className="relative">
      <Handle type="target" position={Position.Top} className={handleClass} />
      <AddNodeMenu
        onChoose={(type) => actions.addAfterConnector(id, type)}
        trigger={() => (
          <button
            type="button"
            aria-label="Add after connector"
            className="flex size-6 items-center justify-center rounded-full border bg-muted"
          >
            <PlusIcon className="size-3" />
          </button>
        )}
      />
      <Handle type="source" position={Position.Bottom} className={handleClass} />
    </div>
  );
}

/** The card of every node type: icon, label, the type's detail line and, when deletable, its menu. */
export const FlowNodeCard = memo(function FlowNodeCard(props: NodeProps<FlowNode>) {
  const { id, data, selected } = props;
  const type = props.type as FlowNodeType;
  const actions = useFlowActions();
  if (type === "nodeConnector") return <ConnectorNode id={id} />;
  const Icon = ICONS[type] ?? PhoneIcon;
  const deletable = NODE_TYPES[type]?.canDelete && data.canDelete !== false && !FIXED_NODE_IDS.includes(id);
  const detail = detailOf({ type, data });
  return (
    <div
      data-testid={`flow-node-${id}`}
      className={cn(
        "rounded-lg border bg-card p-3 text-sm shadow-sm",
        data.isChild ? "w-[180px]" : type === "timeRule" ? "min-w-[300px]" : "w-[200px]",
        selected && "ring-2 ring-primary",
      )}
    >
      <Handle type="target" position={Position.Top} className={handleClass} />
      <div className="flex items-center gap-2">
        <Icon className="size-4 shrink-0 text-muted-foreground" />
        <span className="min-w-0 flex-1 truncate font-medium">{titleOf({ type, data })}</span>
        {deletable && (
          <MenuOnDemand
            trigger={() => (
              <button type="button" aria-label="Node menu" className="nodrag rounded p-0.5 hover:bg-accent">
                <MoreVerticalIcon className="size-4" />
              </button>
            )}
          >
            <DropdownMenuItem onSelect={() => actions.deleteNode(id)}>Delete</DropdownMenuItem>
          </MenuOnDemand>
        )}
      </div>
      {detail && <p className="mt-1 max-w-[160px] truncate text-xs text-muted-foreground">{detail}</p>}
      <Handle type="source" position={Position.Bottom} className={handleClass} />
    </div>
  );
});
