import { useState } from "react";
import { Copy, Pencil, Plus, RefreshCw, Trash2 } from "lucide-react";
import { toast } from "sonner";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { AlertDialog, AlertDialogCancel, AlertDialogContent, AlertDialogDescription, AlertDialogTitle } from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { copyWithToast } from "./copyText";
import { SmartHostDialog } from "./SmartHostDialog";
import { pageSmartHosts } from "./smartHostQuery";
import { PROTOCOLS } from "./smtpChoices";
import { smtpService } from "./smtpService";
import type { SmartHost } from "./smtpTypes";

const TABLE_WIDTH = 768;

function StatusBadge({ active }: { active: boolean }) {
  return (
    <Badge className={active ? "border-green-500 text-green-700 dark:text-green-400" : "text-muted-foreground"}>
      {active ? "Active" : "Inactive"}
    </Badge>
  );
}

interface RowActions {
  onEdit: (host: SmartHost) => void;
  onDelete: (host: SmartHost) => void;
}

const copyUrl = (host: SmartHost) => void copyWithToast(host.url ?? "", "Connection URL copied to clipboard", "Failed to copy URL");

function smartHostColumns({ onEdit, onDelete }: RowActions): TableColumn<SmartHost>[] {
  return [
    { key: "name", header: "Name", sortable: true, filterable: true, filterPlaceholder: "Search name" },
    {
      key: "protocol",
      header: "Protocol",
      sortable: true,
      filterable: true,
      filterType: "select",
      filterOptions: PROTOCOLS.map(({ value, label }) => ({ value, label })),
      render: (host) => host.protocol.toUpperCase(),
    },
    {
      key: "hostname",
      header: "Host:Port",
      sortable: true,
      filterable: true,
      filterPlaceholder: "Search hostname",
      render: (host) => `${host.hostname}:${host.port}`,
    },
    { key: "priority", header: "Priority", width: 90, sortable: true },
    {
      key: "is_active",
      header: "Status",
      filterable: true,
      filterType: "select",
      filterOptions: [
        { value: "true", label: "Active" },
        { value: "false", label: "Inactive" },
      ],
      render: (host) => <StatusBadge active={host.is_active} />,
    },
    {
      key: "actions",
      header: "Actions",
      width: 120,
      align: "right",
      render: (host) => (
        <div className="flex justify-end gap-1">
          <Button size="icon" variant="ghost" title="Copy Connection URL" aria-label="Copy Connection URL" onClick={() => copyUrl(host)}>
            <Copy className="size-4" />
          </Button>
          <Button size="icon" variant="ghost" title="Edit Server" aria-label="Edit Server" onClick={() => onEdit(host)}>
            <Pencil className="size-4" />
          </Button>
          <Button size="icon" variant="ghost" title="Delete Server" aria-label="Delete Server" onClick={() => onDelete(host)}>
            <Trash2 className="size-4" />
          </Button>
        </div>
      ),
    },
  ];
}

function SmartHostCard({ host, onEdit, onDelete }: RowActions & { host: SmartHost }) {
  return (
    <div className="space-y-1 p-3 text-sm">
      <div className="flex items-center justify-between gap-2">
        <span className="font-medium">{host.name}</span>
        <StatusBadge active={host.is_active} />
      </div>
      <p className="font-mono text-xs text-muted-foreground">
        {host.hostname}:{host.port}
      </p>
      <p>
        Protocol: {host.protocol.toUpperCase()} · Priority: {host.priority}
      </p>
      <div className="flex gap-2 pt-1">
        <Button size="sm" variant="outline" onClick={() => copyUrl(host)}>
          <Copy className="size-3" /> Copy URL
        </Button>
        <Button size="icon" variant="ghost" aria-label="Edit Server" onClick={() => onEdit(host)}>
          <Pencil className="size-4" />
        </Button>
        <Button size="icon" variant="ghost" aria-label="Delete Server" onClick={() => onDelete(host)}>
          <Trash2 className="size-4" />
        </Button>
      </div>
    </div>
  );
}

const fetchSmartHosts = async (query: Partial<TableQuery>) => pageSmartHosts(await smtpService.getRemoteServers(), query);
const fetchSmartHostList = ({ page, pageSize }: ListQuery) => fetchSmartHosts({ page, page_size: pageSize });

export function SmartHostsTab() {
  const { availableWidth } = useAvailableWidth();
  const [refreshKey, setRefreshKey] = useState(0);
  const [listPage, setListPage] = useState(1);
  const [editing, setEditing] = useState<SmartHost | "new" | null>(null);
  const [deleting, setDeleting] = useState<SmartHost | null>(null);
  const refresh = () => setRefreshKey((key) => key + 1);
  const actions: RowActions = { onEdit: setEditing, onDelete: setDeleting };
  const wideLabels = availableWidth >= 600;

  const confirmDelete = async (host: SmartHost) => {
    const answer = await smtpService.deleteRemoteServer(host.id);
    if (answer.success) {
      toast.success(answer.message || "Smart host deleted successfully");
      setDeleting(null);
      refresh();
    } else {
      toast.error(answer.message || "Failed to delete smart host");
    }
  };

  const buttons = (
    <div className="flex gap-2">
      <Button variant="outline" size="sm" onClick={refresh} aria-label="Refresh">
        <RefreshCw className="size-4" />
        {wideLabels && "Refresh"}
      </Button>
      <Button size="sm" onClick={() => setEditing("new")} aria-label="New Smart Host">
        <Plus className="size-4" />
        {wideLabels && "New Smart Host"}
      </Button>
    </div>
  );

  return (
    <div className="space-y-3">
      {buttons}
      {availableWidth >= TABLE_WIDTH ? (
        <GenericTableView
          title="Smart Hosts"
          columns={smartHostColumns(actions)}
          fetchItems={fetchSmartHosts}
          keyField="id"
          defaultSortKey="priority"
          defaultSortOrder="desc"
          refreshTrigger={refreshKey}
        />
      ) : (
        <GenericListView
          refreshTrigger={refreshKey}
          title="Smart Hosts"
          fetchItems={fetchSmartHostList}
          renderItem={(host) => <SmartHostCard host={host} {...actions} />}
          keyField="id"
          itemsPerPage={20}
          currentPage={listPage}
          onPageChange={setListPage}
          noItemsMessage="No smart hosts configured"
        />
      )}
      {editing && <SmartHostDialog host={editing === "new" ? null : editing} onClose={() => setEditing(null)} onSaved={refresh} />}
      <AlertDialog open={deleting !== null} onOpenChange={(open) => !open && setDeleting(null)}>
        <AlertDialogContent>
          <AlertDialogTitle className="text-lg font-semibold">Delete Smart Host</AlertDialogTitle>
          <AlertDialogDescription className="text-sm text-muted-foreground">
            Are you sure you want to delete "{deleting?.name}"? This action cannot be undone.
          </AlertDialogDescription>
          <div className="flex justify-end gap-2">
            <AlertDialogCancel>Cancel</AlertDialogCancel>
            <Button variant="destructive" onClick={() => deleting && void confirmDelete(deleting)}>
              Delete
            </Button>
          </div>
        </AlertDialogContent>
      </AlertDialog>
    </div>
  );
}
