import { useCallback, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Spinner } from "@/components/ui/spinner";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { useLoaded } from "@/lib/useLoaded";
import { remoteAccessApi } from "./remoteAccessApi";
import { fullName } from "./UserAvatar";
import type { AssignedComputer, RemoteUser } from "./types";

export function UserComputersDialog({
  user,
  passed,
  onClose,
  onRemove,
}: {
  user: RemoteUser;
  passed: AssignedComputer[];
  onClose: () => void;
  onRemove: (computerId: number, userId: number) => Promise<boolean>;
}) {
  const [passedCopy] = useState<AssignedComputer[]>(() =>
    passed.map((computer) => ({ ...computer, status: "active", operating_system: computer.operating_system || "Unknown" })),
  );
  const load = useCallback(
    () =>
      remoteAccessApi
        .userAssignments()
        .then((all) => all[String(user.id)] ?? [])
        .catch((error: unknown) => {
          console.error("Error fetching latest computer assignments:", error);
          return null;
        }),
    [user.id],
  );
  const latest = useLoaded(load, null);
  const computers = latest.value ?? passedCopy;
  const loading = latest.loading;
  const name = fullName(user);

  const remove = async (computer: AssignedComputer) => {
    if (!(await onRemove(computer.id, user.id))) return;
    onClose();
    toast.success(`Successfully removed ${name} from ${computer.computer_name || "computer"}`);
  };

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-w-2xl">
        <DialogHeader>
          <DialogTitle>{`Computers for ${name}`}</DialogTitle>
          <DialogDescription>{`User is assigned to ${computers.length} ${computers.length === 1 ? "computer" : "computers"}.`}</DialogDescription>
        </DialogHeader>
        {loading ? (
          <Spinner />
        ) : computers.length === 0 ? (
          <div className="text-center text-sm text-muted-foreground">
            <p>No computers assigned to this user.</p>
            <p>This may be because the user's slot has been released.</p>
          </div>
        ) : (
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>Status</TableHead>
                <TableHead>Computer Name</TableHead>
                <TableHead>Actions</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {computers.map((computer) => (
                <TableRow key={computer.id}>
                  <TableCell>{computer.is_online ? "Online" : "Offline"}</TableCell>
                  <TableCell>{computer.computer_name}</TableCell>
                  <TableCell>
                    <Button size="sm" variant="outline" onClick={() => void remove(computer)}>
                      Remove
                    </Button>
                  </TableCell>
                </TableRow>
              ))}
            </TableBody>
          </Table>
        )}
      </DialogContent>
    </Dialog>
  );
}
