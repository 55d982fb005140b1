import { useCallback, useState, type ReactNode } from "react";
import { toast } from "sonner";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { voiceApi, type LegacyAgentRecord } from "@/features/voice";
import { serverFaultText } from "@/lib/api/replyText";
import { FilterSelect } from "../shared/FilterSelect";
import { NarrowRow } from "../shared/NarrowRow";
import { NarrowToolbar } from "../shared/NarrowToolbar";
import { queryText } from "../shared/queryText";
import { softPage } from "../shared/softPage";
import { useConsoleList } from "../shared/useConsoleList";
import { useConsoleNarrow } from "../shared/useConsoleNarrow";
import { agentQueryEntries, PRESENCE_COLOURS, PRESENCE_FILTER, presenceBadge } from "./presence";
import { RemoveTeamsDialog, TeamsSyncDialog } from "./TeamsDialogs";

const AVAILABLE_FILTER = [
  { value: "true", label: "Available" },
  { value: "false", label: "Unavailable" },
];
const TYPE_FILTER = [
  { value: "true", label: "Teams" },
  { value: "false", label: "Standard" },
];

const fetchAgents = (q: string) => softPage(() => voiceApi.getAgents(q), "Failed to fetch agents:");

const queuesText = (agent: LegacyAgentRecord) => {
  const n = agent.queue_ids?.length ?? 0;
  return n === 0 ? "None" : `${n} ${n === 1 ? "queue" : "queues"}`;
};
const PresenceBadge = ({ presence }: { presence: string | undefined }) => {
  const badge = presenceBadge(presence);
  return <Badge className={PRESENCE_COLOURS[badge.colour]}>{badge.label}</Badge>;
};
const AvailableBadge = ({ on }: { on: boolean | undefined }) => (
  <Badge className={on ? PRESENCE_COLOURS.green : PRESENCE_COLOURS.red}>{on ? "Available" : "Unavailable"}</Badge>
);

export function AgentsList({
  onAgentClick,
  headerActions,
}: {
  onAgentClick: (agent: LegacyAgentRecord) => void;
  headerActions: ReactNode;
}) {
  const narrow = useConsoleNarrow(768, 768);
  const { refresh, reload, listPage, setListPage, search, setSearch, settledSearch } = useConsoleList();
  const [presence, setPresence] = useState("");
  const [type, setType] = useState("");
  const [syncOpen, setSyncOpen] = useState(false);
  const [removeOpen, setRemoveOpen] = useState(false);

  const fetchTable = useCallback(
    (query: TableQuery) =>
      fetchAgents(
        queryText(
          agentQueryEntries(
            { page: query.page, pageSize: query.page_size, sortBy: query.sort_by ?? "agent_id", sortOrder: query.sort_order },
            query.search as string | undefined,
            query,
          ),
        ),
      ),
    [],
  );
  const fetchList = useCallback(
    ({ page, pageSize }: ListQuery) =>
      fetchAgents(
        queryText(agentQueryEntries({ page, pageSize, sortBy: "agent_id", sortOrder: "asc" }, settledSearch, { presence, is_teams: type })),
      ),
    [settledSearch, presence, type],
  );

  const signOutAll = async (agent: LegacyAgentRecord) => {
    try {
      await voiceApi.updateAgent(agent.id ?? agent.agent_id, {
        uri: agent.uri,
        available: agent.available,
        presence: agent.presence,
        is_teams: agent.is_teams,
        teams_object_id: agent.teams_object_id,
        email: agent.email,
        queue_ids: [],
      });
      toast.success(`Agent ${agent.agent_id} signed out from all queues successfully`);
      reload();
    } catch (error) {
      toast.error(serverFaultText(error, "Error signing out agent from all queues. Please try again."));
    }
  };
  const signOutButton = (agent: LegacyAgentRecord) =>
    (agent.queue_ids?.length ?? 0) > 0 && (
      <Button
        size="sm"
        variant="outline"
        onClick={(event) => {
          event.stopPropagation();
          void signOutAll(agent);
        }}
      >
        Sign Out All
      </Button>
    );
  const teamsButtons = (
    <>
      <Button size="sm" variant="outline" onClick={() => setSyncOpen(true)}>
        Teams Sync
      </Button>
      <Button size="sm" variant="outline" onClick={() => setRemoveOpen(true)}>
        Remove Teams
      </Button>
    </>
  );

  const columns: TableColumn<LegacyAgentRecord>[] = [
    { key: "agent_id", header: "Agent ID", sortable: true, filterable: true },
    {
      key: "presence",
      header: "Presence",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: PRESENCE_FILTER,
      render: (a) => <PresenceBadge presence={a.presence} />,
    },
    {
      key: "available",
      header: "Available",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: AVAILABLE_FILTER,
      render: (a) => <AvailableBadge on={a.available} />,
    },
    {
      key: "is_teams",
      header: "Type",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: TYPE_FILTER,
      render: (a) => (a.is_teams ? "Teams" : "Standard"),
    },
    { key: "uri", header: "URI", sortable: true, filterable: true, render: (a) => <span className="font-mono text-xs">{a.uri}</span> },
    { key: "email", header: "Email", sortable: true, filterable: true, render: (a) => a.email || "-" },
    { key: "queues", header: "Queues", render: queuesText },
    { key: "quick", header: "Quick Actions", render: (a) => signOutButton(a) },
  ];

  return (
    <div className="flex h-full min-h-0 flex-col gap-2">
      {narrow ? (
        <>
          <NarrowToolbar
            placeholder="Search agents..."
            search={search}
            onSearch={setSearch}
            actions={
              <>
                {teamsButtons}
                {headerActions}
              </>
            }
          >
            <FilterSelect label="All Presence" value={presence} options={PRESENCE_FILTER} onChange={setPresence} />
            <FilterSelect label="All Types" value={type} options={TYPE_FILTER} onChange={setType} />
          </NarrowToolbar>
          <GenericListView
            fetchItems={fetchList}
            query={{ settledSearch, presence, type }}
            refreshTrigger={refresh}
            keyField="agent_id"
            currentPage={listPage}
            onPageChange={setListPage}
            onItemSelect={onAgentClick}
            title="Agents"
            renderItem={(agent) => (
              <NarrowRow action={signOutButton(agent)}>
                <p className="flex items-center gap-2 font-medium">
                  {agent.agent_id} {agent.is_teams && <Badge>Teams</Badge>}
                </p>
                <p className="text-muted-foreground">
                  {presenceBadge(agent.presence).label} • {queuesText(agent) === "None" ? "0 queues" : queuesText(agent)}
                </p>
                {agent.email && <p className="text-muted-foreground">{agent.email}</p>}
                <AvailableBadge on={agent.available} />
              </NarrowRow>
            )}
          />
        </>
      ) : (
        <GenericTableView
          title="Agents"
          columns={columns}
          fetchItems={fetchTable}
          keyField="agent_id"
          defaultSortKey="agent_id"
          defaultSortOrder="asc"
          refreshTrigger={refresh}
          onItemSelect={onAgentClick}
          headerActionsPosition="right"
          headerActions={
            <div className="flex gap-2">
              {teamsButtons}
              {headerActions}
            </div>
          }
        />
      )}
      {syncOpen && <TeamsSyncDialog onClose={() => setSyncOpen(false)} onDone={reload} />}
      {removeOpen && <RemoveTeamsDialog onClose={() => setRemoveOpen(false)} onDone={reload} />}
    </div>
  );
}
