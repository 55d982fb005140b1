import { useEffect, useState } from "react";
import { toast } from "sonner";
import { joinedText } from "@/features/members";
import { RoleChooser, roleUpdateErrorText, useCustomRoles, useRolePermissions, type CustomRole } from "@/features/roles";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Badge } from "@/components/ui/badge";
import { LoadingOverlay } from "@/components/ui/spinner";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { usePermissions } from "@/lib/session/usePermissions";
import { clientRoleCell, clientRoleLabel, nameInitials } from "./clientRoles";
import { DeleteClientDialog } from "./DeleteClientDialog";
import { saveClientRole } from "./saveClientRole";
import type { EditableClient } from "./types";

const BUILT_IN = [
  { role: "CLIENT", label: "Client", description: "Basic access with limited permissions" },
  { role: "CLIENT_ADMIN", label: "Client Admin", description: "Advanced permissions and management" },
];
const OPENING_MS = 300;

export interface EditUserDialogProps {
  client: EditableClient;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onEdited: () => void;
  onDeleted: () => void;
}

/** A client's details, role and deletion. */
export function EditUserDialog({ client, open, onOpenChange, onEdited, onDeleted }: EditUserDialogProps) {
  const { hasPermission } = usePermissions();
  const canManageRoles = hasPermission("clients_manage_roles_and_permissions");
  const { roles, loaded } = useCustomRoles("CLIENT", open && canManageRoles);
  const [chosen, setChosen] = useState(client.role);
  const [opening, setOpening] = useState(true);
  const [saving, setSaving] = useState(false);
  const [deleting, setDeleting] = useState(false);
  const customKnown = !chosen.startsWith("CUSTOM_") || loaded;
  const { permissions, loading } = useRolePermissions(open && canManageRoles && customKnown ? chosen : null);

  useEffect(() => {
    if (!open) return;
    setChosen(client.role);
    setOpening(true);
    const timer = setTimeout(() => setOpening(false), OPENING_MS);
    return () => clearTimeout(timer);
  }, [open, client.role]);

  const save = async (customRoles: CustomRole[]) => {
    setSaving(true);
    try {
      const refusal = await saveClientRole(client.uuid, chosen, customRoles);
      if (refusal) {
        toast.error(refusal);
        return;
      }
      onOpenChange(false);
      onEdited();
    } catch (error) {
      console.error("Error updating client role:", error);
      toast.error(roleUpdateErrorText(error));
    } finally {
      setSaving(false);
    }
  };

  const busy = opening || loading;
  return (
    <>
      <Dialog open={open} onOpenChange={onOpenChange}>
        <DialogContent className="max-h-[90vh] max-w-2xl overflow-y-auto">
          <DialogHeader>
            <DialogTitle>Edit User</DialogTitle>
            <DialogDescription>View and modify user information and permissions</DialogDescription>
          </DialogHeader>
          <Tabs defaultValue="info">
            <TabsList>
              <TabsTrigger value="info">User Information</TabsTrigger>
              {canManageRoles && <TabsTrigger value="roles">Roles & Permissions</TabsTrigger>}
            </TabsList>
            <TabsContent value="info" className="grid gap-3 text-sm">
              <div className="flex items-center gap-3">
                <span className="flex size-12 items-center justify-center rounded-full bg-muted text-lg font-semibold">
                  {nameInitials(client.name)}
                </span>
                <div>
                  <div className="flex items-center gap-2 font-medium">
                    {client.name}
                    <Badge>{clientRoleCell(chosen)}</Badge>
                  </div>
                  <div className="text-xs text-muted-foreground">{client.uuid}</div>
                </div>
              </div>
              <dl className="grid grid-cols-[6rem_1fr] gap-2">
                <dt className="text-muted-foreground">Email</dt>
                <dd>{client.email}</dd>
                <dt className="text-muted-foreground">Company</dt>
                <dd>{client.company}</dd>
                <dt className="text-muted-foreground">Joined</dt>
                <dd>{joinedText(client.join_date)}</dd>
              </dl>
            </TabsContent>
            {canManageRoles && (
              <TabsContent value="roles">
                <RoleChooser
                  builtIn={BUILT_IN}
                  customRoles={roles}
                  customText={(role) => role.description || "Custom permissions"}
                  noCustomText="No custom roles available. Create custom roles in the Roles section."
                  chosen={chosen}
                  chosenLabel={clientRoleLabel(chosen)}
                  onChoose={setChosen}
                  permissions={permissions}
                  loadingPermissions={loading || !customKnown}
                />
              </TabsContent>
            )}
          </Tabs>
          <DialogFooter className="sm:justify-between">
            {hasPermission("clients_view") && (
              <Button variant="destructive" disabled={busy} onClick={() => setDeleting(true)}>
                Delete Client
              </Button>
            )}
            <span className="flex gap-2">
              <Button variant="outline" onClick={() => onOpenChange(false)}>
                Cancel
              </Button>
              <Button disabled={!canManageRoles || chosen === client.role || busy || saving} onClick={() => void save(roles)}>
                {saving ? "Saving..." : "Save Changes"}
              </Button>
            </span>
          </DialogFooter>
          {opening && <LoadingOverlay className="rounded-lg" />}
        </DialogContent>
      </Dialog>
      {deleting && (
        <DeleteClientDialog
          client={client}
          onClose={() => setDeleting(false)}
          onDeleted={() => {
            onOpenChange(false);
            onDeleted();
          }}
        />
      )}
    </>
  );
}
