import { useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { Pencil, UserPlus } from "lucide-react";
import { ImpersonateButton } from "@/features/members";
import { ComputerIcon, UserDeviceAssignmentDialog } from "@/features/remote-access";
import { roleColumn, useCustomRoles } from "@/features/roles";
import { GenericListView } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import { useTableOrListFetch, type FetchView, type PageRequest } from "@/components/data/useTableOrListFetch";
import { presentColumns } from "@/components/data/presentColumns";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Badge } from "@/components/ui/badge";
import { usePermissions } from "@/lib/session/usePermissions";
import { AddClientDialog } from "./AddClientDialog";
import { clientApi } from "./clientApi";
import { buildClientsQuery } from "./clientQuery";
import { clientRoleCell } from "./clientRoles";
import { CompanyLink } from "./CompanyLink";
import { EditUserDialog } from "./EditUserDialog";
import type { Client } from "./types";

const DEFAULTS = { page: 1, page_size: 20, sort_by: "join_date", sort_order: "desc" };

const fetchClients = (request: PageRequest, view: FetchView) => clientApi.list(buildClientsQuery(request, { ...view, defaults: DEFAULTS }));

export function ClientsPage() {
  const navigate = useNavigate();
  const { hasPermission } = usePermissions();
  const canView = hasPermission("clients_view");
  const canImpersonate = hasPermission("clients_impersonate");
  const canManageDevices = hasPermission("companies_manage_remote_access");
  const [refresh, setRefresh] = useState(0);
  const { roles } = useCustomRoles("CLIENT", hasPermission("manage_client_role"), refresh);
  const { availableWidth: width } = useAvailableWidth();
  const listView = width < 650;
  const short = width < 768;
  const [impersonated, setImpersonated] = useState(false);
  const [editing, setEditing] = useState<Client | null>(null);
  const [devicesOf, setDevicesOf] = useState<Client | null>(null);
  const [adding, setAdding] = useState(false);
  const reload = () => setRefresh((count) => count + 1);

  const { listQuery, search, setSearch, listPage, setListPage, fetchTable, fetchList, onFilterChange } = useTableOrListFetch(fetchClients, {
    log: "Error fetching clients:",
    toast: "Failed to load clients",
  });

  const open = (client: Client) => void navigate({ to: `/dashboard/admin/client/${client.uuid}` });
  const actions = (client: Client) => (
    <span className="inline-flex items-center" onClick={(event) => event.stopPropagation()}>
      {canImpersonate && (
        <ImpersonateButton
          user={{ uuid: client.uuid, first_name: client.first_name, last_name: client.last_name, email: client.email }}
          alreadyImpersonated={impersonated}
          onImpersonated={() => setImpersonated(true)}
        />
      )}
      <Button size="icon" variant="ghost" title="Edit user" aria-label="Edit user" onClick={() => setEditing(client)}>
        <Pencil />
      </Button>
    </span>
  );
  const devices = (client: Client) => {
    const count = client.device_assignment_count ?? 0;
    if (!canManageDevices || client.company_id === undefined) return count;
    return (
      <button
        type="button"
        title="Manage devices"
        className="inline-flex items-center gap-1 text-primary"
        onClick={(event) => {
          event.stopPropagation();
          setDevicesOf(client);
        }}
      >
        <ComputerIcon className="size-4" aria-hidden />
        {count}
      </button>
    );
  };

  const columns = presentColumns<Client>([
    { key: "name", header: "Name", sortable: true, filterable: true, filterPlaceholder: short ? "Name" : "Search name" },
    { key: "email", header: "Email", filterable: true, filterPlaceholder: short ? "Email" : "Search email" },
    !short &&
      roleColumn<Client>(
        [
          { value: "CLIENT_ADMIN", label: "Admin" },
          { value: "CLIENT", label: "Client" },
        ],
        roles,
        (client) => clientRoleCell(client.role),
      ),
    {
      key: "company",
      header: "Company",
      filterable: true,
      filterPlaceholder: short ? "Company" : "Search company",
      render: (client) => <CompanyLink name={client.company} companyId={client.company_id} />,
    },
    width >= 980 && {
      key: "join_date",
      header: "Join Date",
      sortable: true,
      filterable: true,
      filterType: "dateRange",
      render: (client) => (client.join_date ? new Date(client.join_date).toLocaleDateString() : ""),
    },
    width >= 1100 && { key: "device_assignment_count", header: "Devices", sortable: true, width: "150px", render: devices },
    { key: "actions", header: "Actions", width: "90px", align: "right", render: actions },
  ]);

  const addButton = (compact: boolean) => (
    <Button size={compact ? "icon" : "default"} title="Add Client" aria-label="Add Client" onClick={() => setAdding(true)}>
      <UserPlus />
      {!compact && "Add Client"}
    </Button>
  );

  return (
    <div className="flex h-full flex-col gap-2 p-4">
      {listView ? (
        <>
          <div className="flex gap-2">
            <Input placeholder="Search clients..." value={search} onChange={(event) => setSearch(event.target.value)} />
            {addButton(true)}
          </div>
          <GenericListView
            query={listQuery}
            refreshTrigger={refresh}
            title="Clients"
            fetchItems={fetchList}
            keyField="uuid"
            currentPage={listPage}
            onPageChange={setListPage}
            onItemSelect={(client) => (canView ? open(client) : setEditing(client))}
            renderItem={(client) => (
              <div className="flex items-center gap-2">
                <div className="min-w-0 flex-1 text-sm">
                  <div className="flex items-center gap-2 font-medium">
                    {client.name}
                    <Badge>{clientRoleCell(client.role)}</Badge>
                  </div>
                  <div className="truncate text-muted-foreground">{client.email}</div>
                  <CompanyLink name={client.company} companyId={client.company_id} />
                </div>
                {devices(client)}
                {actions(client)}
              </div>
            )}
          />
        </>
      ) : (
        <GenericTableView
          title="Clients"
          columns={columns}
          fetchItems={fetchTable}
          keyField="uuid"
          defaultSortKey="join_date"
          defaultSortOrder="desc"
          headerActions={addButton(false)}
          headerActionsPosition="right"
          onItemSelect={canView ? open : undefined}
          onFilterChange={onFilterChange}
          refreshTrigger={refresh}
          className="min-h-0 flex-1"
        />
      )}
      <AddClientDialog open={adding} onOpenChange={setAdding} onAdded={reload} />
      {editing && (
        <EditUserDialog client={editing} open onOpenChange={(next) => !next && setEditing(null)} onEdited={reload} onDeleted={reload} />
      )}
      {devicesOf && (
        <UserDeviceAssignmentDialog
          open
          onOpenChange={(next) => !next && setDevicesOf(null)}
          onAssignmentComplete={reload}
          userId={devicesOf.id}
          userName={devicesOf.name}
          companyId={devicesOf.company_id}
        />
      )}
    </div>
  );
}
