import { useCallback, useState } from "react";
import { Pencil, Plus, Trash2 } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { useLoaded } from "@/lib/useLoaded";
import { customRolesApi } from "./customRolesApi";
import { DeleteRoleDialog } from "./DeleteRoleDialog";
import { PermissionEditorDialog } from "./PermissionEditorDialog";
import { RoleFormDialog } from "./RoleFormDialog";
import { ROLE_TEXTS } from "./roleTexts";
import type { CustomRole, RoleType } from "./types";

const NO_ROLES: CustomRole[] = [];
type Open = { kind: "create" } | { kind: "edit" | "delete" | "permissions"; role: CustomRole } | null;

/** The custom roles of one type: list, create, edit, delete and permissions. */
export function RolesPage({ roleType }: { roleType: RoleType }) {
  const texts = ROLE_TEXTS[roleType];
  const [reloads, setReloads] = useState(0);
  const [open, setOpen] = useState<Open>(null);
  const reload = () => setReloads((count) => count + 1);
  const load = useCallback(
    () =>
      customRolesApi.list(roleType).catch((error: unknown) => {
        console.error("Error loading custom roles:", error);
        toast.error(texts.loadFailed);
        return NO_ROLES;
      }),
    [roleType, texts.loadFailed],
  );
  const { value: roles, loading } = useLoaded(load, NO_ROLES, reloads);

  const close = () => setOpen(null);
  return (
    <div className="flex flex-col gap-4 p-4">
      <header className="flex items-center justify-between gap-2">
        <h2 className="text-2xl font-semibold">{texts.title}</h2>
        <Button onClick={() => setOpen({ kind: "create" })}>
          <Plus />
          {texts.createButton}
        </Button>
      </header>
      {loading ? (
        <div className="flex justify-center p-10">
          <Spinner />
        </div>
      ) : roles.length === 0 ? (
        <div className="flex flex-col items-center gap-2 p-10 text-center">
          <h2 className="text-lg font-medium">{texts.emptyTitle}</h2>
          <p className="text-muted-foreground">{texts.emptyText}</p>
          <Button onClick={() => setOpen({ kind: "create" })}>{texts.createFirst}</Button>
        </div>
      ) : (
        <div className="grid grid-cols-[repeat(auto-fill,minmax(280px,1fr))] gap-4">
          {roles.map((role) => (
            <Card key={role.id} data-testid="role-card">
              <CardHeader className="flex flex-row items-center justify-between gap-2">
                <CardTitle>{role.name}</CardTitle>
                <span className="flex">
                  <Button size="icon" variant="ghost" aria-label="Edit role" onClick={() => setOpen({ kind: "edit", role })}>
                    <Pencil />
                  </Button>
                  <Button size="icon" variant="ghost" aria-label="Delete role" onClick={() => setOpen({ kind: "delete", role })}>
                    <Trash2 />
                  </Button>
                </span>
              </CardHeader>
              <CardContent className="grid gap-2">
                <CardDescription>{role.description || "No description provided"}</CardDescription>
                <div className="flex items-center justify-between text-sm">
                  <Badge>{texts.badge}</Badge>
                  <span>{role.created_at ? new Date(role.created_at).toLocaleDateString() : ""}</span>
                </div>
                <Button variant="outline" onClick={() => setOpen({ kind: "permissions", role })}>
                  Edit Permissions
                </Button>
              </CardContent>
            </Card>
          ))}
        </div>
      )}
      {open?.kind === "create" && <RoleFormDialog roleType={roleType} texts={texts} role={null} onClose={close} onSaved={reload} />}
      {open?.kind === "edit" && <RoleFormDialog roleType={roleType} texts={texts} role={open.role} onClose={close} onSaved={reload} />}
      {open?.kind === "delete" && <DeleteRoleDialog texts={texts} role={open.role} onClose={close} onDeleted={reload} />}
      {open?.kind === "permissions" && (
        <PermissionEditorDialog roleType={roleType} texts={texts} role={open.role} onClose={close} onSaved={reload} />
      )}
    </div>
  );
}
