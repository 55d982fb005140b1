import { useState } from "react";
import { RefreshCw, Trash2 } from "lucide-react";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import { useListScreen } from "@/components/data/useListScreen";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { voiceApi } from "../voiceApi";
import type { VoiceAgentRecord } from "./agentTypes";
import { ListCard } from "../shared/ListCard";
import { type DefaultSort, listPaging, tablePaging } from "../shared/paging";
import { ResponsiveScreen } from "../shared/ResponsiveScreen";
import { ScreenAction } from "../shared/ScreenAction";
import { ToneBadge } from "../shared/ToneBadge";
import { firstFilled, queryText } from "../shared/queryText";
import { presenceTone } from "./agentBadges";
import { AgentStatusMenu } from "./AgentStatusMenu";
import { DeleteAgentDialog } from "./DeleteAgentDialog";
import { QueueAssignmentsDialog } from "./QueueAssignmentsDialog";
import { TeamsSyncDialog } from "./TeamsSyncDialog";

const DEFAULT_SORT: DefaultSort = ["agent_id", "asc"];

const fetchAgentsPage = (query: TableQuery) =>
  voiceApi.getAgentsV2(
    queryText({
      ...tablePaging(query, DEFAULT_SORT),
      search: firstFilled(query.agent_id, query.username),
    }),
  );

const fetchAgentsList = (list: ListQuery) => voiceApi.getAgentsV2(queryText(listPaging(list, DEFAULT_SORT)));

export function VoiceAgentsPage() {
  const narrow = useIsNarrow(900);
  const { refresh, reload: bump, listPage, setListPage } = useListScreen();
  const [managed, setManaged] = useState<VoiceAgentRecord | null>(null);
  const [deleting, setDeleting] = useState<VoiceAgentRecord | null>(null);
  const [syncOpen, setSyncOpen] = useState(false);

  const presence = (agent: VoiceAgentRecord) => <ToneBadge variant={presenceTone(agent.presence)}>{agent.presence ?? "—"}</ToneBadge>;
  const teams = (agent: VoiceAgentRecord) => <ToneBadge>{agent.is_teams_user ? "Teams" : "SIP"}</ToneBadge>;
  const deleteButton = (agent: VoiceAgentRecord) => (
    <Button size="icon" variant="ghost" aria-label={`Delete ${agent.agent_id}`} onClick={() => setDeleting(agent)}>
      <Trash2 aria-hidden />
    </Button>
  );

  const columns: TableColumn<VoiceAgentRecord>[] = [
    { key: "agent_id", header: "Agent ID (Email)", sortable: true, filterable: true },
    { key: "username", header: "Name", sortable: true, filterable: true },
    { key: "sip_uri", header: "SIP URI" },
    { key: "status", header: "Status", sortable: true, render: (agent) => <AgentStatusMenu agent={agent} onChanged={bump} /> },
    { key: "presence", header: "Presence", sortable: true, render: presence },
    { key: "is_teams_user", header: "Teams User", sortable: true, render: teams },
    {
      key: "queues",
      header: "Queues",
      render: (agent) => (
        <Button size="sm" variant="outline" onClick={() => setManaged(agent)}>
          Manage
        </Button>
      ),
    },
    { key: "actions", header: "Actions", render: deleteButton },
  ];

  return (
    <ResponsiveScreen
      narrow={narrow}
      title="Agents"
      action={<ScreenAction icon={RefreshCw} text="Sync" onClick={() => setSyncOpen(true)} />}
      list={
        <GenericListView
          refreshTrigger={refresh}
          fetchItems={fetchAgentsList}
          keyField="agent_id"
          currentPage={listPage}
          onPageChange={setListPage}
          title="Agents"
          renderItem={(agent) => (
            <ListCard
              name={agent.agent_id}
              actions={
                <div className="flex gap-1">
                  <Button size="sm" variant="outline" onClick={() => setManaged(agent)}>
                    Queues
                  </Button>
                  {deleteButton(agent)}
                </div>
              }
            >
              <p>{agent.username}</p>
              <p className="text-muted-foreground">{agent.sip_uri}</p>
              <div className="flex gap-1">
                <AgentStatusMenu agent={agent} onChanged={bump} />
                {presence(agent)}
                {teams(agent)}
              </div>
            </ListCard>
          )}
        />
      }
      table={
        <GenericTableView
          title="Agents"
          columns={columns}
          fetchItems={fetchAgentsPage}
          keyField="agent_id"
          defaultSortKey="agent_id"
          defaultSortOrder="asc"
          refreshTrigger={refresh}
          onSortChange={bump}
          headerActionsPosition="right"
          headerActions={<ScreenAction icon={RefreshCw} text="Sync from Teams" onClick={() => setSyncOpen(true)} />}
        />
      }
    >
      <QueueAssignmentsDialog agent={managed} onClose={() => setManaged(null)} />
      <DeleteAgentDialog agent={deleting} onClose={() => setDeleting(null)} onDeleted={bump} />
      <TeamsSyncDialog open={syncOpen} onClose={() => setSyncOpen(false)} onSynced={bump} />
    </ResponsiveScreen>
  );
}
