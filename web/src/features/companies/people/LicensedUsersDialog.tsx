import { Download } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Avatar } from "@/components/ui/avatar";
import { Badge } from "@/components/ui/badge";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { cn } from "@/lib/utils";
import { LinesTooltip } from "../LinesTooltip";
import { downloadCsv } from "./csvFile";
import { licensedUsersCsvName, licensedUsersCsvRows } from "./peopleExports";
import { displayName, initials, roleBadge, shownAddress } from "./peopleRules";
import type { ActiveUsers, CompanyDevice } from "./peopleTypes";
import { LoadingBlock } from "./tableParts";

interface Props {
  companyName: string;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  active: ActiveUsers | null;
  loading: boolean;
  licenceCount: number;
  /** Below 768 px the dialog fills the screen and shows cards. */
  narrow: boolean;
}

const Dot = ({ online }: { online: boolean }) => (
  <span className={cn("inline-block size-2 rounded-full", online ? "bg-green-500" : "bg-red-500")} aria-hidden />
);

function Devices({ devices }: { devices: CompanyDevice[] }) {
  const [first] = devices;
  if (!first) return <span className="text-muted-foreground">No devices</span>;
  return (
    <span className="flex items-center gap-1.5">
      <Dot online={first.is_online} />
      {first.computer_name}
      {devices.length > 1 && (
        <LinesTooltip
          lines={[
            `All Devices (${devices.length})`,
            ...devices.map(
              (device) =>
                `${device.is_online ? "●" : "○"} ${device.computer_name} ${device.operating_system ?? ""} • ${device.network_address ?? ""}`,
            ),
          ]}
        >
          <Badge tabIndex={0}>+{devices.length - 1} more</Badge>
        </LinesTooltip>
      )}
    </span>
  );
}

/** The users holding a remote-access licence, with their devices. */
export function LicensedUsersDialog({ companyName, open, onOpenChange, active, loading, licenceCount, narrow }: Props) {
  const users = active?.users ?? [];
  const exportCsv = () => {
    if (users.length === 0) {
      toast.error("No licensed users to export");
      return;
    }
    downloadCsv(licensedUsersCsvName(companyName, new Date()), licensedUsersCsvRows(users));
    toast.success("Licensed users exported successfully");
  };

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className={cn(narrow ? "h-full max-w-none rounded-none" : "max-w-4xl", "overflow-auto")}>
        <DialogHeader>
          <DialogTitle>Licensed Users - {companyName}</DialogTitle>
          <DialogDescription>Users with active remote access licenses</DialogDescription>
        </DialogHeader>
        <div className="flex items-center gap-2">
          <Badge>
            {licenceCount} {licenceCount === 1 ? "License" : "Licenses"}
          </Badge>
          <Button variant="outline" size="sm" className="ml-auto" disabled={users.length === 0} onClick={exportCsv} aria-label="Export CSV">
            <Download aria-hidden />
            {!narrow && "Export CSV"}
          </Button>
        </div>
        {loading ? (
          <LoadingBlock />
        ) : users.length === 0 ? (
          <div className="p-6 text-center text-sm text-muted-foreground">
            <p>No licensed users found</p>
            {active?.sources && (
              <p>
                Billing slots: {active.sources.billing_slots}, Device assignments: {active.sources.device_assignments}
              </p>
            )}
          </div>
        ) : narrow ? (
          <ul className="grid gap-2">
            {users.map((user) => (
              <li key={user.id} className="grid gap-1 rounded-md border p-3 text-sm">
                <span className="flex items-center gap-2">
                  <Avatar fallback={initials(user)} className="size-7" />
                  <span className="font-medium">{displayName(user)}</span>
                  <Badge>{roleBadge(user.role)}</Badge>
                </span>
                <span className="text-muted-foreground">{shownAddress(user)}</span>
                <span>Devices ({user.assigned_devices?.length ?? 0})</span>
                {(user.assigned_devices ?? []).length === 0 ? (
                  <span className="text-muted-foreground">No devices</span>
                ) : (
                  user.assigned_devices!.map((device) => (
                    <span key={device.id} className="flex items-center gap-1.5">
                      <Dot online={device.is_online} /> {device.computer_name} {device.is_online ? "Online" : "Offline"}
                    </span>
                  ))
                )}
              </li>
            ))}
          </ul>
        ) : (
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>User</TableHead>
                <TableHead>Email</TableHead>
                <TableHead>Role</TableHead>
                <TableHead>Devices</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {users.map((user) => (
                <TableRow key={user.id}>
                  <TableCell>{displayName(user)}</TableCell>
                  <TableCell>{shownAddress(user)}</TableCell>
                  <TableCell>
                    <Badge>{roleBadge(user.role)}</Badge>
                  </TableCell>
                  <TableCell>
                    <Devices devices={user.assigned_devices ?? []} />
                  </TableCell>
                </TableRow>
              ))}
            </TableBody>
          </Table>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={() => onOpenChange(false)}>
            Close
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
