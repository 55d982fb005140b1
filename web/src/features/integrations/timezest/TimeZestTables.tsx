import { useEffect, useState } from "react";
import { Loader2, RefreshCw } from "lucide-react";
import { toast } from "sonner";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { PageAnswer, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { replyText } from "@/lib/api/replyText";
import {
  syncSummary,
  teamTypeColour,
  teamTypeText,
  type BoardMapping,
  type TimeZestAgent,
  type TimeZestOperations,
  type TimeZestTeam,
} from "./timeZestOperations";

const sortParams = (query: TableQuery) => (query.sort_by ? { sort_by: query.sort_by, sort_order: query.sort_order } : {});

function rowsFrom<T>(reply: Record<string, unknown>, key: string): PageAnswer<T> {
  const rows = reply.success ? ((reply[key] as T[] | undefined) ?? []) : [];
  return { items: rows, total: rows.length, total_pages: 1 };
}

function SyncButton({ api, narrow, onSynced }: { api: TimeZestOperations; narrow: boolean; onSynced: () => void }) {
  const [syncing, setSyncing] = useState(false);
  const sync = async () => {
    setSyncing(true);
    try {
      const reply = await api.sync();
      if (reply.success) {
        toast.success(syncSummary(reply));
        onSynced();
      } else toast.error((reply.error as string) || "Failed to sync TimeZest data");
    } catch (error) {
      console.error("Error syncing TimeZest data:", error);
      toast.error(replyText(error, "Error syncing TimeZest data", ["error"]));
    } finally {
      setSyncing(false);
    }
  };
  return (
    <Button size="sm" variant="outline" disabled={syncing} onClick={() => void sync()}>
      {syncing ? <Loader2 className="size-4 animate-spin" /> : <RefreshCw className="size-4" />}
      {syncing ? "Syncing..." : narrow ? "Sync" : "Sync from TimeZest"}
    </Button>
  );
}

/** The teams for the Boards tab's choices: loaded once the tab is first shown, again after each sync. */
export function useTeams(api: TimeZestOperations, wanted: boolean, reloads: number) {
  const [teams, setTeams] = useState<TimeZestTeam[]>([]);
  useEffect(() => {
    if (!wanted) return;
    api
      .getTeams()
      .then((reply) => {
        if (reply.success) setTeams((reply.teams as TimeZestTeam[]) ?? []);
        else console.error("Failed to load teams:", reply.error);
      })
      .catch((error: unknown) => console.error("Error loading TimeZest teams:", error));
  }, [api, wanted, reloads]);
  return teams;
}

export function BoardsTable({ api, teams }: { api: TimeZestOperations; teams: TimeZestTeam[] }) {
  const [updating, setUpdating] = useState<number | null>(null);
  const [reloads, setReloads] = useState(0);
  const choose = async (mapping: BoardMapping, value: string) => {
    setUpdating(mapping.board_id);
    try {
      const reply = await api.updateBoardMapping(mapping.board_id, value === "none" ? null : value);
      if (reply.success) {
        toast.success("Board mapping updated successfully!");
        setReloads((count) => count + 1);
      } else toast.error((reply.error as string) || "Failed to update board mapping");
    } catch (error) {
      console.error("Error updating board mapping:", error);
      toast.error(replyText(error, "Error updating board mapping", ["error"]));
    } finally {
      setUpdating(null);
    }
  };
  return (
    <GenericTableView<BoardMapping>
      title="Boards"
      keyField="board_id"
      defaultSortKey="board_name"
      defaultSortOrder="asc"
      initialPageSize={100}
      itemsPerPageOptions={[100]}
      refreshTrigger={reloads}
      fetchItems={async (query) => rowsFrom<BoardMapping>(await api.getBoardMappings(sortParams(query)), "mappings")}
      columns={[
        { key: "board_name", header: "Board Name", width: "40%", sortable: true },
        {
          key: "timezest_team_id",
          header: "TimeZest Team",
          width: "60%",
          render: (mapping) => (
            <Select
              value={mapping.timezest_team_id ?? "none"}
              disabled={updating === mapping.board_id}
              onValueChange={(value) => void choose(mapping, value)}
            >
              <SelectTrigger
                aria-label={`Team for ${mapping.board_name}`}
                className={mapping.timezest_team_name ? "bg-green-50 text-green-700 dark:bg-green-950" : ""}
              >
                {updating === mapping.board_id ? (
                  <span className="flex items-center gap-1">
                    <Loader2 className="size-3 animate-spin" /> Updating...
                  </span>
                ) : (
                  <SelectValue placeholder="Select a team...">{mapping.timezest_team_name ?? "Select a team..."}</SelectValue>
                )}
              </SelectTrigger>
              <SelectContent>
                <SelectItem value="none">None</SelectItem>
                {teams.map((team) => (
                  <SelectItem key={team.timezest_id} value={team.timezest_id}>
                    {team.internal_name}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          ),
        },
      ]}
    />
  );
}

interface ListTableProps {
  api: TimeZestOperations;
  narrow: boolean;
  reloads: number;
  onSynced: () => void;
}

export function TeamsTable({ api, narrow, reloads, onSynced }: ListTableProps) {
  return (
    <GenericTableView<TimeZestTeam>
      title="Teams"
      keyField="timezest_id"
      defaultSortKey="internal_name"
      defaultSortOrder="asc"
      initialPageSize={100}
      itemsPerPageOptions={[100]}
      refreshTrigger={reloads}
      headerActions={<SyncButton api={api} narrow={narrow} onSynced={onSynced} />}
      headerActionsPosition="right"
      fetchItems={async (query) => rowsFrom<TimeZestTeam>(await api.getTeams(sortParams(query)), "teams")}
      columns={[
        { key: "internal_name", header: "Internal Name", width: "30%", sortable: true },
        { key: "external_name", header: "External Name", width: "35%", sortable: true, render: (team) => team.external_name || "-" },
        {
          key: "team_type",
          header: "Type",
          width: "35%",
          sortable: true,
          render: (team) => (
            <Badge className={teamTypeColour(team.team_type)} title={team.team_type}>
              {teamTypeText(team.team_type, narrow)}
            </Badge>
          ),
        },
      ]}
    />
  );
}

export function AgentsTable({ api, narrow, reloads, onSynced }: ListTableProps) {
  return (
    <GenericTableView<TimeZestAgent>
      title="Agents"
      keyField="timezest_id"
      defaultSortKey="name"
      defaultSortOrder="asc"
      initialPageSize={100}
      itemsPerPageOptions={[100]}
      refreshTrigger={reloads}
      headerActions={<SyncButton api={api} narrow={narrow} onSynced={onSynced} />}
      headerActionsPosition="right"
      fetchItems={async (query) => rowsFrom<TimeZestAgent>(await api.getAgents(sortParams(query)), "agents")}
      columns={[
        { key: "name", header: "Name", width: "30%", sortable: true },
        { key: "email", header: "Email", width: "40%", sortable: true },
        {
          key: "role",
          header: "Role",
          width: "30%",
          sortable: true,
          render: (agent) => (
            <Badge className={agent.role === "Administrator" ? "border-purple-400 text-purple-700" : "border-blue-400 text-blue-700"}>
              {agent.role === "Administrator" && narrow ? "Admin" : agent.role}
            </Badge>
          ),
        },
      ]}
    />
  );
}
