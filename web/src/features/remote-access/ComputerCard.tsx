import { Settings, Users } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { Badge } from "@/components/ui/badge";
import { AssignedAvatars } from "./AssignedAvatars";
import { cut } from "./computerText";
import { ConnectButton } from "./ConnectButton";
import { StatusBadge } from "./StatusBadge";
import type { Computer } from "./types";
import type { RemoteComputersData } from "./useRemoteComputers";

export interface ComputerActions {
  onManageUsers: (computer: Computer) => void;
  onSettings: (computer: Computer) => void;
}

export function ComputerCard({ computer, data, actions }: { computer: Computer; data: RemoteComputersData; actions: ComputerActions }) {
  return (
    <Card data-testid="computer-card" className="flex flex-col">
      <CardHeader className="flex flex-row items-center justify-between gap-2">
        <CardTitle className="text-base" title={computer.computer_name}>
          {cut(computer.computer_name)}
        </CardTitle>
        <StatusBadge online={computer.is_online} />
      </CardHeader>
      <CardContent className="flex flex-1 flex-col gap-3 text-sm">
        <div className="flex justify-between gap-2">
          <span className="text-muted-foreground">OS</span>
          <span title={computer.operating_system}>{cut(computer.operating_system)}</span>
        </div>
        {computer.logged_on_user && (
          <div className="flex justify-between gap-2">
            <span className="text-muted-foreground">User</span>
            <Badge>{computer.logged_on_user}</Badge>
          </div>
        )}
        <AssignedAvatars users={computer.assigned_users} />
        <div className="mt-auto flex flex-wrap items-center gap-2">
          {data.canManage && (
            <Button size="sm" variant="outline" onClick={() => actions.onManageUsers(computer)}>
              <Users />
              Manage Users
            </Button>
          )}
          <ConnectButton computer={computer} data={data} />
          <Button size="icon" variant="ghost" aria-label="Computer settings" onClick={() => actions.onSettings(computer)}>
            <Settings />
          </Button>
        </div>
      </CardContent>
    </Card>
  );
}
