import { ArrowDown, ArrowUp, ArrowUpDown, Settings, UserPlus } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { AssignedAvatars } from "./AssignedAvatars";
import type { ComputerActions } from "./ComputerCard";
import { ConnectButton } from "./ConnectButton";
import { NO_MANAGE_PERMISSION_TEXT } from "./permissions";
import { StatusBadge } from "./StatusBadge";
import type { Computer } from "./types";
import type { RemoteComputersData } from "./useRemoteComputers";

const SORTABLE: [string, string][] = [
  ["computer_name", "Name"],
  ["is_online", "Status"],
  ["processor", "CPU"],
  ["total_memory_mb", "RAM"],
  ["operating_system", "Operating System"],
];

function SortIcon({ active, order }: { active: boolean; order: string }) {
  if (!active) return <ArrowUpDown className="size-3.5 opacity-50" aria-hidden />;
  return order === "asc" ? (
    <ArrowUp className="size-3.5" aria-label="sorted ascending" />
  ) : (
    <ArrowDown className="size-3.5" aria-label="sorted descending" />
  );
}

export function ComputerTable({ data, actions }: { data: RemoteComputersData; actions: ComputerActions }) {
  const manage = (computer: Computer) => {
    if (!data.canManage) toast.error(NO_MANAGE_PERMISSION_TEXT);
    else actions.onManageUsers(computer);
  };
  return (
    <Table>
      <TableHeader>
        <TableRow>
          {SORTABLE.map(([key, label]) => (
            <TableHead key={key}>
              <button type="button" className="inline-flex items-center gap-1" onClick={() => data.changeSort(key)}>
                {label}
                <SortIcon active={data.sortBy === key} order={data.sortOrder} />
              </button>
            </TableHead>
          ))}
          <TableHead>Assigned Users</TableHead>
          <TableHead>Actions</TableHead>
        </TableRow>
      </TableHeader>
      <TableBody>
        {data.computers.map((computer) => (
          <TableRow key={computer.id}>
            <TableCell>{computer.computer_name}</TableCell>
            <TableCell>
              <StatusBadge online={computer.is_online} />
            </TableCell>
            <TableCell>{computer.processor}</TableCell>
            <TableCell>{computer.total_memory_mb} MB</TableCell>
            <TableCell>{computer.operating_system}</TableCell>
            <TableCell>
              {computer.assigned_users.length > 0 ? (
                <AssignedAvatars users={computer.assigned_users} onClick={() => manage(computer)} />
              ) : (
                <Button size="sm" variant="outline" onClick={() => manage(computer)}>
                  <UserPlus />
                  Assign Users
                </Button>
              )}
            </TableCell>
            <TableCell className="flex items-center gap-1">
              <ConnectButton computer={computer} data={data} />
              <Button size="icon" variant="ghost" aria-label="Computer settings" onClick={() => actions.onSettings(computer)}>
                <Settings />
              </Button>
            </TableCell>
          </TableRow>
        ))}
      </TableBody>
    </Table>
  );
}
