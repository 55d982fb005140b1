import { useEffect, useState } from "react";
import { LayoutGrid, List, Search, Users } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { ComputerCard, type ComputerActions } from "./ComputerCard";
import { ComputerSettingsDialog } from "./ComputerSettingsDialog";
import { ComputerTable } from "./ComputerTable";
import { useLicenseBilling } from "./LicenseBillingProvider";
import { ManageUsersDialog } from "./ManageUsersDialog";
import { RemotePagination } from "./RemotePagination";
import { licensedUserCount } from "./seatRules";
import { UsersDialog } from "./UsersDialog";
import { useRemoteComputers } from "./useRemoteComputers";
import type { Computer } from "./types";

const LIST_VIEW_MIN_WIDTH = 1024;
const COMPACT_PAGER_WIDTH = 500;

export function RemoteComputersPage() {
  const username = useSessionSelector((auth) => auth.user?.username as string | undefined);
  const data = useRemoteComputers(username);
  const billing = useLicenseBilling();
  const { availableWidth } = useAvailableWidth();
  const [view, setView] = useState<"grid" | "list">("grid");
  const [managedId, setManagedId] = useState<number | null>(null);
  const [settingsOf, setSettingsOf] = useState<Computer | null>(null);
  const [usersOpen, setUsersOpen] = useState(false);
  const listAllowed = availableWidth >= LIST_VIEW_MIN_WIDTH;
  const shownView = listAllowed ? view : "grid";
  // The dialog always shows the freshest copy of its computer.
  const managed = data.computers.find((computer) => computer.id === managedId) ?? null;

  const hasSummary = billing.billingSummary !== null;
  const hasComputers = data.computers.length > 0;
  const { refreshBillingSummary } = billing;
  useEffect(() => {
    if (hasComputers && !hasSummary) refreshBillingSummary();
  }, [hasComputers, hasSummary, refreshBillingSummary]);

  const actions: ComputerActions = { onManageUsers: (computer) => setManagedId(computer.id), onSettings: setSettingsOf };
  const licensed = licensedUserCount(billing.billingSummary, billing.licenses);

  return (
    <div className="flex flex-col gap-4 p-4">
      <header className="flex flex-wrap items-center gap-3">
        <div className="mr-auto">
          <h2 className="text-2xl font-semibold">Remote Computers</h2>
          <p className="text-sm text-muted-foreground">Manage and connect to your remote machines.</p>
        </div>
        <Badge>{`${data.pagination.total} Computers`}</Badge>
        {data.canManage && (
          <>
            <button type="button" onClick={() => setUsersOpen(true)}>
              <Badge>{`${data.users.length} Users (${licensed} Licensed)`}</Badge>
            </button>
            <Button variant="outline" onClick={() => setUsersOpen(true)}>
              <Users />
              Users
            </Button>
          </>
        )}
      </header>
      <div className="flex flex-wrap items-center gap-2">
        <div className="relative max-w-sm flex-1">
          <Search className="absolute left-2 top-2.5 size-4 text-muted-foreground" aria-hidden />
          <Input
            className="pl-8"
            placeholder="Search computers..."
            value={data.searchQuery}
            onChange={(event) => data.setSearchQuery(event.target.value)}
          />
        </div>
        {listAllowed && (
          <div className="ml-auto flex gap-1">
            <Button size="sm" variant={shownView === "grid" ? "default" : "outline"} onClick={() => setView("grid")}>
              <LayoutGrid />
              Grid
            </Button>
            <Button size="sm" variant={shownView === "list" ? "default" : "outline"} onClick={() => setView("list")}>
              <List />
              List
            </Button>
          </div>
        )}
      </div>
      {data.error ? (
        <div className="flex flex-col items-center gap-2 py-10">
          <p className="text-destructive">{data.error}</p>
          <Button onClick={() => window.location.reload()}>Retry</Button>
        </div>
      ) : data.loading && !hasComputers ? (
        <div className="flex justify-center py-10">
          <Spinner />
        </div>
      ) : !hasComputers ? (
        <p className="py-10 text-center text-muted-foreground">No computers found</p>
      ) : shownView === "grid" ? (
        <div className="grid grid-cols-[repeat(auto-fill,minmax(260px,1fr))] gap-4">
          {data.computers.map((computer) => (
            <ComputerCard key={computer.id} computer={computer} data={data} actions={actions} />
          ))}
        </div>
      ) : (
        <ComputerTable data={data} actions={actions} />
      )}
      <RemotePagination
        pagination={data.pagination}
        shown={data.computers.length}
        compact={availableWidth < COMPACT_PAGER_WIDTH}
        onPage={data.changePage}
        onPageSize={data.changePageSize}
      />
      <ComputerSettingsDialog
        computer={settingsOf}
        canManage={data.canManage}
        onClose={() => setSettingsOf(null)}
        onManageUsers={actions.onManageUsers}
      />
      {managed && data.canManage && <ManageUsersDialog computer={managed} data={data} onClose={() => setManagedId(null)} />}
      {usersOpen && <UsersDialog data={data} onClose={() => setUsersOpen(false)} />}
    </div>
  );
}
