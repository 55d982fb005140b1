import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Badge } from "@/components/ui/badge";
import { StatusBadge } from "./StatusBadge";
import { fullName } from "./UserAvatar";
import type { Computer } from "./types";

export function ComputerSettingsDialog({
  computer,
  canManage,
  onClose,
  onManageUsers,
}: {
  computer: Computer | null;
  canManage: boolean;
  onClose: () => void;
  onManageUsers: (computer: Computer) => void;
}) {
  return (
    <Dialog open={computer !== null} onOpenChange={(open) => !open && onClose()}>
      {computer && (
        <DialogContent>
          <DialogHeader>
            <DialogTitle>{computer.computer_name}</DialogTitle>
            <DialogDescription>Configure settings and view details for this computer</DialogDescription>
          </DialogHeader>
          <div className="grid gap-3 text-sm">
            <div className="flex items-center gap-2">
              <span className="font-medium">Status</span>
              <StatusBadge online={computer.is_online} />
            </div>
            <Label>
              Computer Name
              <Input readOnly value={computer.computer_name} />
            </Label>
            <div>
              <h4 className="font-medium">System Specifications</h4>
              <dl className="grid grid-cols-[auto_1fr] gap-x-4">
                <dt>CPU</dt>
                <dd>{computer.processor}</dd>
                <dt>RAM</dt>
                <dd>{computer.total_memory_mb} MB</dd>
                <dt>Operating System</dt>
                <dd>{computer.operating_system}</dd>
              </dl>
            </div>
            <div>
              <h4 className="font-medium">Assigned Users</h4>
              {computer.assigned_users.length === 0 ? (
                <p className="text-muted-foreground">No users assigned</p>
              ) : (
                <div className="flex flex-wrap gap-1">
                  {computer.assigned_users.map((user) => (
                    <Badge key={user.id}>{fullName(user)}</Badge>
                  ))}
                </div>
              )}
            </div>
          </div>
          {canManage && (
            <Button
              onClick={() => {
                onClose();
                setTimeout(() => onManageUsers(computer));
              }}
            >
              Manage Users
            </Button>
          )}
        </DialogContent>
      )}
    </Dialog>
  );
}
