import { useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { LoadingOverlay } from "@/components/ui/spinner";
import { customRolesApi } from "./customRolesApi";
import { allSelected, groupPermissions, hasChanges, savedPermissions, selectAll } from "./permissionGroups";
import type { RoleDialogProps } from "./roleTexts";
import type { CustomRole, PermissionMap } from "./types";

export function PermissionEditorDialog({ roleType, texts, role, onClose, onSaved }: RoleDialogProps<CustomRole>) {
  const [baseline, setBaseline] = useState<PermissionMap>({});
  const [working, setWorking] = useState<PermissionMap>({});
  const [catalogue, setCatalogue] = useState<string[]>([]);
  const [loading, setLoading] = useState(true);
  const [saving, setSaving] = useState(false);

  useEffect(() => {
    let live = true;
    Promise.all([customRolesApi.permissions(role.id), customRolesApi.defaultPermissions(roleType)])
      .then(([own, defaults]) => {
        if (!live) return;
        setBaseline(own ?? {});
        setWorking(own ?? {});
        setCatalogue(Object.keys(defaults ?? {}));
      })
      .catch((error) => {
        console.error("Error loading permissions:", error);
        toast.error("Failed to load permissions");
      })
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [role.id, roleType]);

  const changed = hasChanges(working, baseline);
  const everySelected = allSelected(catalogue, working);

  const chooseAll = () => {
    const { next, turnedOn } = selectAll(working, catalogue);
    setWorking(next);
    if (turnedOn > 0) toast.success(`${turnedOn} ${texts.people} ${turnedOn === 1 ? "permission" : "permissions"} selected`);
  };
  const toggle = (code: string, enabled: boolean) => setWorking((current) => ({ ...current, [code]: { ...current[code]!, enabled } }));
  const save = async () => {
    if (!changed) {
      onClose();
      return;
    }
    setSaving(true);
    try {
      await customRolesApi.savePermissions(role.id, savedPermissions(working));
      toast.success("Permissions updated successfully");
      onClose();
      onSaved();
    } catch (error) {
      console.error("Error saving permissions:", error);
      toast.error("Failed to update permissions");
    } finally {
      setSaving(false);
    }
  };

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-3xl grid-rows-[auto_auto_1fr_auto]">
        <DialogHeader>
          <DialogTitle>{texts.permissionsTitle}</DialogTitle>
          <DialogDescription>{`${texts.permissionsIntro}"${role.name}" role.`}</DialogDescription>
        </DialogHeader>
        <div className="flex gap-2">
          <Button size="sm" variant="outline" disabled={everySelected} onClick={chooseAll}>
            {everySelected ? `All ${texts.people} permissions selected` : `Select all ${texts.people} permissions`}
          </Button>
          <Button
            size="sm"
            variant="outline"
            disabled={!changed}
            onClick={() => {
              setWorking(baseline);
              toast.info("Permissions reset to original values");
            }}
          >
            Reset
          </Button>
        </div>
        <div className="relative min-h-40 overflow-y-auto">
          {groupPermissions(working).map((group) => (
            <fieldset key={group.heading} className="mb-3">
              <legend className="font-medium">{group.heading}</legend>
              <div className="grid gap-1 sm:grid-cols-2">
                {group.entries.map((entry) => (
                  <label key={entry.code} className="flex items-center gap-2 text-sm">
                    <input type="checkbox" checked={entry.enabled} onChange={(event) => toggle(entry.code, event.target.checked)} />
                    {entry.label}
                  </label>
                ))}
              </div>
            </fieldset>
          ))}
          {(loading || saving) && <LoadingOverlay />}
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={!changed || saving} onClick={() => void save()}>
            {saving ? "Saving..." : "Save Permissions"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
