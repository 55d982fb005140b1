import { useEffect, useState } from "react";
import { toast } from "sonner";
import {
  isCustomRole,
  customRoleName,
  RoleChooser,
  roleUpdateErrorText,
  useCustomRoles,
  useRolePermissions,
  type CustomRole,
} from "@/features/roles";
import { Button } from "@/components/ui/button";
import { Spinner } from "@/components/ui/spinner";
import { currentMemberRole, saveMemberRole } from "./saveMemberRole";
import type { MemberDetails } from "./types";

const BUILT_IN = [
  { role: "MEMBER", label: "Member", description: "Basic access rights" },
  { role: "MEMBER_ADMIN", label: "Member Admin", description: "Management privileges" },
];

const DESCRIPTION_LENGTH = 40;
const cardText = (role: CustomRole) =>
  role.description
    ? role.description.length > DESCRIPTION_LENGTH
      ? `${role.description.slice(0, DESCRIPTION_LENGTH)}...`
      : role.description
    : "Custom role";

const roleLabel = (role: string) =>
  isCustomRole(role) ? customRoleName(role) : (BUILT_IN.find((card) => card.role === role)?.label ?? role);

export function MemberRoleEditor({ member, onSaved }: { member: MemberDetails; onSaved: () => void }) {
  const current = currentMemberRole(member);
  const { roles, loaded } = useCustomRoles("MEMBER", true);
  const [chosen, setChosen] = useState(current);
  const [saving, setSaving] = useState(false);
  const { permissions, loading } = useRolePermissions(loaded ? chosen : null);

  useEffect(() => setChosen(current), [current]);

  const save = async () => {
    setSaving(true);
    try {
      const refusal = await saveMemberRole(member, chosen, roles);
      if (refusal) toast.error(refusal);
      else onSaved();
    } catch (error) {
      console.error("Error updating member role:", error);
      toast.error(roleUpdateErrorText(error));
    } finally {
      setSaving(false);
    }
  };

  return (
    <div className="grid gap-4">
      <RoleChooser
        builtIn={BUILT_IN}
        customRoles={roles}
        customText={cardText}
        noCustomText="No custom roles found"
        chosen={chosen}
        chosenLabel={roleLabel(chosen)}
        onChoose={setChosen}
        permissions={permissions}
        loadingPermissions={loading || !loaded}
      />
      <div className="flex justify-end gap-2">
        <Button variant="outline" onClick={() => setChosen(current)}>
          Cancel
        </Button>
        <Button disabled={chosen === current || loading || !loaded || saving} onClick={() => void save()}>
          {saving && <Spinner className="size-4 text-current" />}
          Save Changes
        </Button>
      </div>
    </div>
  );
}
