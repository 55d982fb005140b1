import { XIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import type { AudioPlayerSettings, FlowNode, TimeRuleSettings, VoicemailSettings } from "../flowModel";
import { AudioPlayerSettingsForm } from "./AudioPlayerSettingsForm";
import { TimeRuleSettingsForm } from "./TimeRuleSettingsForm";
import { VoicemailSettingsForm } from "./VoicemailSettingsForm";

interface NodeSettingsPanelProps {
  node: FlowNode;
  onClose: () => void;
  onSettings: (nodeId: string, settings: Record<string, unknown>) => void;
  onTimeRuleSettings: (ruleId: string, settings: TimeRuleSettings) => void;
  onAddBranch: (ruleId: string) => void;
  onDeleteBranch: (ruleId: string, branchId: string) => void;
  objectUrls: { create(file: Blob): string; release(url: string | undefined): void };
}

function PanelForm({
  node,
  onSettings,
  onTimeRuleSettings,
  onAddBranch,
  onDeleteBranch,
  objectUrls,
}: Omit<NodeSettingsPanelProps, "onClose">) {
  const settings = node.data.settings ?? {};
  if (node.type === "voicemail")
    return (
      <VoicemailSettingsForm settings={settings as unknown as VoicemailSettings} onChange={(next) => onSettings(node.id, { ...next })} />
    );
  if (node.type === "audioPlayer")
    return (
      <AudioPlayerSettingsForm
        settings={settings as unknown as AudioPlayerSettings}
        objectUrls={objectUrls}
        onChange={(next) => onSettings(node.id, { ...next })}
      />
    );
  if (node.type === "timeRule") {
    if (node.data.isChild)
      return (
        <p className="text-sm text-muted-foreground">This is a branch node. Settings are managed through the parent time rule node.</p>
      );
    const rule = settings as unknown as TimeRuleSettings;
    // A structural change to the branches starts the form again from the node.
    const shape = (rule.branches ?? []).map((branch) => branch.id).join("|");
    return (
      <TimeRuleSettingsForm
        key={shape}
        settings={rule}
        onChange={(next) => onTimeRuleSettings(node.id, next)}
        onAddBranch={() => onAddBranch(node.id)}
        onDeleteBranch={(branchId) => onDeleteBranch(node.id, branchId)}
      />
    );
  }
  return null;
}

/** The "Node Settings" panel at the right of the canvas. */
export function NodeSettingsPanel(props: NodeSettingsPanelProps) {
  return (
    <aside className="flex w-[400px] shrink-0 flex-col border-l bg-background" aria-label="Node Settings">
      <header className="flex items-center justify-between border-b p-4">
        <h2 className="font-semibold">Node Settings</h2>
        <Button type="button" variant="ghost" size="icon" aria-label="Close settings" onClick={props.onClose}>
          <XIcon className="size-4" />
        </Button>
      </header>
      <div className="flex-1 overflow-y-auto p-4">
        <PanelForm key={props.node.id} {...props} />
      </div>
    </aside>
  );
}
