import { useEffect, useState } from "react";
import { Link } from "@tanstack/react-router";
import { MoreHorizontal, Plus } from "lucide-react";
import { useAppSelector } from "@/lib/store";
import { AlertDialog, AlertDialogCancel, AlertDialogContent, AlertDialogDescription, AlertDialogTitle } from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/ui/dropdown-menu";
import { Badge } from "@/components/ui/badge";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Switch } from "@/components/ui/switch";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { inMenu, shownTags, visibilityOf, withMenu, withVisibility } from "./dashboardRules";
import { dashboardsApi, DASHBOARDS_CHANGED, type Dashboard, type Visibility } from "./dashboardsApi";

const announceChange = () => window.dispatchEvent(new Event(DASHBOARDS_CHANGED));

function VisibilityChoice({ dashboard, onChange }: { dashboard: Dashboard; onChange: (next: Dashboard) => void }) {
  const isAdmin = useAppSelector((state) => state.auth.user?.role) === "ADMIN";
  const [saving, setSaving] = useState(false);
  if (dashboard.provisioned) return <Badge>System</Badge>;
  const change = async (visibility: Visibility) => {
    setSaving(true);
    try {
      await dashboardsApi.setVisibility(dashboard.uid, visibility);
      onChange(withVisibility(dashboard, visibility));
      announceChange();
    } catch (error) {
      console.error("Failed to update visibility:", error);
    } finally {
      setSaving(false);
    }
  };
  return (
    <Select value={visibilityOf(dashboard.tags)} onValueChange={(value) => void change(value as Visibility)} disabled={saving}>
      <SelectTrigger aria-label={`Visibility of ${dashboard.title}`} className="w-36">
        {saving ? "Saving..." : <SelectValue />}
      </SelectTrigger>
      <SelectContent>
        <SelectItem value="personal">Personal</SelectItem>
        <SelectItem value="shared">Shared</SelectItem>
        {isAdmin && <SelectItem value="admin">Admin Only</SelectItem>}
      </SelectContent>
    </Select>
  );
}

function DashboardRow({
  dashboard,
  onChange,
  onDelete,
}: {
  dashboard: Dashboard;
  onChange: (next: Dashboard) => void;
  onDelete: () => void;
}) {
  const toggleMenu = async (shown: boolean) => {
    try {
      await dashboardsApi.setShowInMenu(dashboard.uid, shown);
      onChange(withMenu(dashboard, shown));
      announceChange();
    } catch (error) {
      console.error("Failed to update menu visibility:", error);
    }
  };
  return (
    <TableRow>
      <TableCell>
        <Link to={"/dashboard/analytics/$uid" as never} params={{ uid: dashboard.uid } as never} className="font-medium hover:underline">
          {dashboard.title}
        </Link>
      </TableCell>
      <TableCell>
        <VisibilityChoice dashboard={dashboard} onChange={onChange} />
      </TableCell>
      <TableCell>
        <Switch
          aria-label={`Show ${dashboard.title} in menu`}
          checked={inMenu(dashboard)}
          onCheckedChange={(checked) => void toggleMenu(checked)}
        />
      </TableCell>
      <TableCell>
        <div className="flex flex-wrap gap-1">
          {shownTags(dashboard.tags).map((tag) => (
            <Badge key={tag}>{tag}</Badge>
          ))}
        </div>
      </TableCell>
      <TableCell className="text-right">
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <Button size="icon" variant="ghost" aria-label={`Actions for ${dashboard.title}`}>
              <MoreHorizontal className="size-4" />
            </Button>
          </DropdownMenuTrigger>
          <DropdownMenuContent align="end">
            <DropdownMenuItem asChild>
              <Link to={"/dashboard/analytics/$uid" as never} params={{ uid: dashboard.uid } as never}>
                View
              </Link>
            </DropdownMenuItem>
            {!dashboard.provisioned && (
              <>
                <DropdownMenuItem
                  onSelect={() =>
                    window.open(
                      `/grafana/d/${encodeURIComponent(dashboard.uid)}/${encodeURIComponent(dashboard.uid)}?editview=settings`,
                      "_blank",
                      "noopener",
                    )
                  }
                >
                  Edit
                </DropdownMenuItem>
                <DropdownMenuItem onSelect={onDelete}>Delete</DropdownMenuItem>
              </>
            )}
          </DropdownMenuContent>
        </DropdownMenu>
      </TableCell>
    </TableRow>
  );
}

export function ManageDashboardsPage() {
  const [dashboards, setDashboards] = useState<Dashboard[] | null>(null);
  const [deleting, setDeleting] = useState<Dashboard | null>(null);
  const [busy, setBusy] = useState(false);

  useEffect(() => {
    dashboardsApi
      .list()
      .then(setDashboards)
      .catch(() => setDashboards([]));
  }, []);

  const replace = (next: Dashboard) => setDashboards((list) => (list ?? []).map((entry) => (entry.uid === next.uid ? next : entry)));

  const remove = async (dashboard: Dashboard) => {
    setBusy(true);
    try {
      await dashboardsApi.remove(dashboard.uid);
      setDashboards((list) => (list ?? []).filter((entry) => entry.uid !== dashboard.uid));
      announceChange();
      setDeleting(null);
    } catch (error) {
      console.error("Failed to delete dashboard:", error);
    } finally {
      setBusy(false);
    }
  };

  const newButton = (
    <Button asChild>
      <Link to="/dashboard/analytics-new">
        <Plus className="size-4" /> New Dashboard
      </Link>
    </Button>
  );

  return (
    <div className="space-y-4 p-4">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <div>
          <h2 className="text-2xl font-semibold">Dashboards</h2>
          <p className="text-sm text-muted-foreground">Manage your Grafana analytics dashboards</p>
        </div>
        {newButton}
      </div>
      {dashboards !== null && dashboards.length === 0 ? (
        <div className="flex flex-col items-center gap-2 rounded-md border p-10 text-center">
          <p className="font-medium">No dashboards yet</p>
          <p className="text-sm text-muted-foreground">Create a dashboard to get started.</p>
          {newButton}
        </div>
      ) : (
        <Table aria-label="Dashboards">
          <TableHeader>
            <TableRow>
              <TableHead>Title</TableHead>
              <TableHead>Visibility</TableHead>
              <TableHead>In Menu</TableHead>
              <TableHead>Tags</TableHead>
              <TableHead />
            </TableRow>
          </TableHeader>
          <TableBody>
            {dashboards === null
              ? Array.from({ length: 4 }, (_, index) => (
                  <TableRow key={index} aria-hidden>
                    <TableCell colSpan={5}>
                      <div className="h-6 animate-pulse rounded bg-muted" />
                    </TableCell>
                  </TableRow>
                ))
              : dashboards.map((dashboard) => (
                  <DashboardRow key={dashboard.uid} dashboard={dashboard} onChange={replace} onDelete={() => setDeleting(dashboard)} />
                ))}
          </TableBody>
        </Table>
      )}
      <AlertDialog open={deleting !== null} onOpenChange={(open) => !open && setDeleting(null)}>
        <AlertDialogContent>
          <AlertDialogTitle className="text-lg font-semibold">Delete dashboard</AlertDialogTitle>
          <AlertDialogDescription className="text-sm text-muted-foreground">
            Are you sure you want to delete “{deleting?.title}”? This action cannot be undone.
          </AlertDialogDescription>
          <div className="flex justify-end gap-2">
            <AlertDialogCancel>Cancel</AlertDialogCancel>
            <Button variant="destructive" disabled={busy} onClick={() => deleting && void remove(deleting)}>
              {busy ? "Deleting..." : "Delete"}
            </Button>
          </div>
        </AlertDialogContent>
      </AlertDialog>
    </div>
  );
}
