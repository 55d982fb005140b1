import { useState } from "react";
import { Minus, Plus, X } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { LoadingOverlay } from "@/components/ui/spinner";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { companyDevicesApi, type AssignmentAnswer, type CompanyDevice } from "@/features/companies";
import { replyText } from "@/lib/api/replyText";
import { lastSeenText } from "./deviceDates";
import { useCompanyDevices } from "./useCompanyDevices";

const PAGE_SIZES = [5, 10, 20, 50];
const NARROW = 640;

export interface UserDeviceAssignmentDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onAssignmentComplete: () => void;
  userId: number;
  userName: string;
  companyId: number | null | undefined;
  /** Asked before assigning; answering false stops the assignment. */
  onBeforeAssign?: (deviceId: number, deviceName: string) => Promise<boolean>;
}

interface Outcome {
  done: string;
  refused: string;
  failed: string;
}
const ASSIGN: Outcome = { done: "Device assigned successfully", refused: "Failed to assign device", failed: "Failed to assign device: " };
const REMOVE: Outcome = { done: "Device removed successfully", refused: "Failed to remove device", failed: "Failed to remove device: " };

/** One user's devices within the user's company: assign and remove. */
export function UserDeviceAssignmentDialog(props: UserDeviceAssignmentDialogProps) {
  const { open, onOpenChange, onAssignmentComplete, userId, userName, companyId, onBeforeAssign } = props;
  const list = useCompanyDevices(open, companyId);
  const narrow = useAvailableWidth().availableWidth < NARROW;
  const [busy, setBusy] = useState(false);

  const run = async (call: () => Promise<AssignmentAnswer>, outcome: Outcome) => {
    setBusy(true);
    try {
      const answer = await call();
      if (answer.success) {
        toast.success(outcome.done);
        list.reload();
        onAssignmentComplete();
      } else toast.error(answer.message || outcome.refused);
    } catch (error) {
      toast.error(outcome.failed + replyText(error, "An unexpected error occurred.", ["detail"]));
    } finally {
      setBusy(false);
    }
  };

  const assign = async (device: CompanyDevice) => {
    if (onBeforeAssign && !(await onBeforeAssign(device.id, device.computer_name || "Device"))) return;
    await run(() => companyDevicesApi.assign(device.id, userId), ASSIGN);
  };
  const remove = (device: CompanyDevice) => run(() => companyDevicesApi.unassign(device.id, userId), REMOVE);

  const first = list.total === 0 ? 0 : (list.page - 1) * list.pageSize + 1;
  const last = first === 0 ? 0 : first + list.devices.length - 1;
  const header = (key: string, wide: string, short: string) => (
    <TableHead>
      <button type="button" onClick={() => list.sortBy(key)}>
        {narrow ? short : wide}
      </button>
    </TableHead>
  );

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className="max-w-3xl">
        <DialogHeader>
          <DialogTitle>{`Manage Devices - ${userName}`}</DialogTitle>
          <DialogDescription>View, assign, and remove devices for this user from their company</DialogDescription>
        </DialogHeader>
        <div className="flex items-center gap-2">
          <Input placeholder="Search devices..." value={list.search} onChange={(event) => list.setSearch(event.target.value)} />
          {list.search && (
            <Button size="icon" variant="ghost" aria-label="Clear search" onClick={() => list.setSearch("")}>
              <X />
            </Button>
          )}
          <select
            aria-label="Devices per page"
            className="h-9 rounded-md border bg-transparent px-2 text-sm"
            value={list.pageSize}
            onChange={(event) => list.setPageSize(Number(event.target.value))}
          >
            {PAGE_SIZES.map((size) => (
              <option key={size} value={size}>
                {size}
              </option>
            ))}
          </select>
        </div>
        <div className="relative max-h-[50vh] overflow-auto">
          <Table>
            <TableHeader>
              <TableRow>
                {header("computer_name", "Computer Name", "Name")}
                {header("is_online", "Status", "Status")}
                {header("last_seen", "Last Seen", "Seen")}
                <TableHead>Users</TableHead>
                <TableHead>{narrow ? "+/-" : "Actions"}</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {list.devices.length === 0 && !list.loading ? (
                <TableRow>
                  <TableCell colSpan={5} className="text-center text-muted-foreground">
                    No devices found
                  </TableCell>
                </TableRow>
              ) : (
                list.devices.map((device) => {
                  const assigned = (device.assigned_users ?? []).some((user) => user.id === userId);
                  return (
                    <TableRow key={device.id} data-testid="company-device">
                      <TableCell>{device.computer_name}</TableCell>
                      <TableCell>{device.is_online ? "Online" : "Offline"}</TableCell>
                      <TableCell>{lastSeenText(device.last_seen, narrow)}</TableCell>
                      <TableCell>{device.assigned_users?.length ?? 0}</TableCell>
                      <TableCell>
                        {assigned ? (
                          <Button
                            size="icon"
                            variant="outline"
                            title="Remove assigned device"
                            disabled={busy}
                            onClick={() => void remove(device)}
                          >
                            <Minus />
                          </Button>
                        ) : (
                          <Button size="icon" variant="outline" title="Assign device" disabled={busy} onClick={() => void assign(device)}>
                            <Plus />
                          </Button>
                        )}
                      </TableCell>
                    </TableRow>
                  );
                })
              )}
            </TableBody>
          </Table>
          {list.loading && <LoadingOverlay />}
        </div>
        <div className="flex items-center justify-between text-sm">
          <span>
            {list.total === 0
              ? "No devices found"
              : narrow
                ? `${first}-${last} of ${list.total}`
                : `Showing ${first}-${last} of ${list.total} devices`}
          </span>
          {list.totalPages > 1 && (
            <span className="flex items-center gap-2">
              <Button size="sm" variant="outline" disabled={list.page <= 1} onClick={() => list.setPage(list.page - 1)}>
                Previous
              </Button>
              <span>{narrow ? `${list.page}/${list.totalPages}` : `Page ${list.page} of ${list.totalPages}`}</span>
              <Button size="sm" variant="outline" disabled={list.page >= list.totalPages} onClick={() => list.setPage(list.page + 1)}>
                Next
              </Button>
            </span>
          )}
        </div>
      </DialogContent>
    </Dialog>
  );
}
