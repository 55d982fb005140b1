import { Plus } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { AgentEditor } from "./agents/AgentEditor";
import { AgentsList } from "./agents/AgentsList";
import { AudioFilesTab } from "./audio/AudioFilesTab";
import { ConfigurationTab } from "./ConfigurationTab";
import { consoleView, mergeConsoleSearch, type ConsoleSearch, type ConsoleSearchChanges, type ConsoleTab } from "./consoleSearch";
import { QueueEditor } from "./queues/QueueEditor";
import { QueuesList } from "./queues/QueuesList";
import { SessionsTab } from "./sessions/SessionsTab";
import { WorkflowEditor } from "./workflows/WorkflowEditor";
import { WorkflowsList } from "./workflows/WorkflowsList";

const TAB_LABELS: [ConsoleTab, string][] = [
  ["configuration", "Configuration"],
  ["workflows", "Workflows"],
  ["queues", "Queues"],
  ["agents", "Agents"],
  ["calllogs", "Sessions"],
  ["audio", "Audio Files"],
];

export interface PhoneSettingsPageProps {
  search: ConsoleSearch;
  /** Goes to the console with this search. */
  onNavigate: (search: ConsoleSearch) => void;
}

/** The phone settings console: its tab and open editors live in the address bar. */
export function PhoneSettingsPage({ search, onNavigate }: PhoneSettingsPageProps) {
  const view = consoleView(search);
  const change = (changes: ConsoleSearchChanges) => onNavigate(mergeConsoleSearch(search, changes));
  const newButton = (creating: string, id: keyof ConsoleSearch) => (
    <Button size="sm" onClick={() => change({ creating, [id]: null })}>
      <Plus aria-hidden /> New
    </Button>
  );

  return (
    <div className="flex h-full min-h-0 flex-col gap-4 overflow-y-auto p-6">
      <h2 className="text-2xl font-bold">Phone Settings</h2>
      <Tabs
        value={view.tab}
        onValueChange={(tab) => change({ tab: tab === "configuration" ? null : tab })}
        className="flex min-h-0 flex-1 flex-col"
      >
        <TabsList>
          {TAB_LABELS.map(([tab, label]) => (
            <TabsTrigger key={tab} value={tab}>
              {label}
            </TabsTrigger>
          ))}
        </TabsList>
        <TabsContent value="configuration">
          <ConfigurationTab />
        </TabsContent>
        <TabsContent value="workflows">
          {view.workflowId !== null || view.creatingWorkflow ? (
            <WorkflowEditor
              key={view.creatingWorkflow ? "new" : view.workflowId}
              workflowId={view.creatingWorkflow ? null : view.workflowId}
              onBack={() => change({ workflowId: null, creating: null })}
              onCreated={(id) => change({ tab: "workflows", workflowId: id, creating: null })}
            />
          ) : (
            <WorkflowsList
              onOpen={(id) => change({ tab: "workflows", workflowId: id, creating: null })}
              newButton={newButton("workflow", "workflowId")}
            />
          )}
        </TabsContent>
        <TabsContent value="queues">
          {view.queueId !== null || view.creatingQueue ? (
            <QueueEditor
              key={view.creatingQueue ? "new" : view.queueId}
              queueId={view.creatingQueue ? null : view.queueId}
              onBack={() => change({ queueId: null, creating: null })}
              onQueueCreated={(id) => change({ tab: "queues", queueId: id, creating: null })}
              onQueueDeleted={() => change({ queueId: null, creating: null })}
            />
          ) : (
            <QueuesList
              onQueueClick={(queue) => change({ tab: "queues", queueId: queue.id, creating: null })}
              headerActions={newButton("queue", "queueId")}
            />
          )}
        </TabsContent>
        <TabsContent value="agents">
          {view.agentId !== null || view.creatingAgent ? (
            <AgentEditor
              key={view.creatingAgent ? "new" : view.agentId}
              agentId={view.creatingAgent ? null : view.agentId}
              onBack={() => change({ agentId: null, creating: null })}
              onAgentCreated={(id) => change({ tab: "agents", agentId: id, creating: null })}
            />
          ) : (
            <AgentsList
              onAgentClick={(agent) => change({ tab: "agents", agentId: agent.id ?? null, creating: null })}
              headerActions={newButton("agent", "agentId")}
            />
          )}
        </TabsContent>
        <TabsContent value="calllogs">
          <SessionsTab />
        </TabsContent>
        <TabsContent value="audio">
          <AudioFilesTab />
        </TabsContent>
      </Tabs>
    </div>
  );
}
