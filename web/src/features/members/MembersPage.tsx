import { useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { GenericListView } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import { useTableOrListFetch, type FetchView, type PageRequest } from "@/components/data/useTableOrListFetch";
import { presentColumns } from "@/components/data/presentColumns";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Input } from "@/components/ui/input";
import { Badge } from "@/components/ui/badge";
import { usePermissions } from "@/lib/session/usePermissions";
import { roleColumn, useCustomRoles } from "@/features/roles";
import { ImpersonateButton } from "./ImpersonateButton";
import { memberApi } from "./memberApi";
import { memberRoleCell } from "./memberRoles";
import { buildPeopleQuery } from "./peopleQuery";
import type { Member } from "./types";

const DEFAULTS = { page: 1, page_size: 20, sort_by: "join_date", sort_order: "desc" };
const localDate = (value: string) => (value ? new Date(value).toLocaleDateString() : "");

const fetchMembers = (request: PageRequest, view: FetchView) => memberApi.list(buildPeopleQuery(request, { ...view, defaults: DEFAULTS }));

export function MembersPage() {
  const navigate = useNavigate();
  const { hasPermission } = usePermissions();
  const canImpersonate = hasPermission("members_impersonate");
  const { roles } = useCustomRoles("MEMBER", hasPermission("members_manage_roles_and_permissions"));
  const { availableWidth } = useAvailableWidth();
  const listView = availableWidth < 650;
  const short = availableWidth < 768;
  const [impersonated, setImpersonated] = useState(false);

  const { listQuery, search, setSearch, listPage, setListPage, fetchTable, fetchList, onFilterChange } = useTableOrListFetch(fetchMembers, {
    log: "Error fetching members:",
    toast: "Failed to load members",
  });

  const open = (member: Member) => void navigate({ to: `/dashboard/admin/member/${member.uuid}` });
  const impersonation = (member: Member) =>
    canImpersonate && (
      <ImpersonateButton
        user={{ uuid: member.uuid, first_name: member.first_name, last_name: member.last_name, email: member.email }}
        alreadyImpersonated={impersonated}
        onImpersonated={() => setImpersonated(true)}
      />
    );

  const columns = presentColumns<Member>([
    { key: "name", header: "Name", sortable: true, filterable: true, filterPlaceholder: short ? "Name" : "Search name" },
    { key: "email", header: "Email", filterable: true, filterPlaceholder: short ? "Email" : "Search email" },
    roleColumn<Member>(
      [
        { value: "MEMBER_ADMIN", label: "Admin" },
        { value: "MEMBER", label: "Member" },
      ],
      roles,
      (member) => memberRoleCell(member.role),
    ),
    !short && {
      key: "join_date",
      header: "Join Date",
      sortable: true,
      filterable: true,
      filterType: "dateRange",
      render: (member) => localDate(member.join_date),
    },
    { key: "actions", header: "Actions", align: "right", width: "90px", render: impersonation },
  ]);

  if (listView) {
    return (
      <div className="flex h-full flex-col gap-2 p-2">
        <Input placeholder="Search members..." value={search} onChange={(event) => setSearch(event.target.value)} />
        <GenericListView
          query={listQuery}
          title="Members"
          fetchItems={fetchList}
          keyField="uuid"
          currentPage={listPage}
          onPageChange={setListPage}
          onItemSelect={open}
          renderItem={(member) => (
            <div className="flex items-center gap-2">
              <div className="min-w-0 flex-1">
                <div className="flex items-center gap-2 font-medium">
                  {member.name}
                  <Badge>{memberRoleCell(member.role)}</Badge>
                </div>
                <div className="truncate text-sm text-muted-foreground">{member.email}</div>
              </div>
              {impersonation(member)}
            </div>
          )}
        />
      </div>
    );
  }
  return (
    <div className="flex h-full flex-col p-4">
      <GenericTableView
        title="Members"
        columns={columns}
        fetchItems={fetchTable}
        keyField="uuid"
        defaultSortKey="join_date"
        defaultSortOrder="desc"
        onItemSelect={open}
        onFilterChange={onFilterChange}
        className="min-h-0 flex-1"
      />
    </div>
  );
}
