import { Check } from "lucide-react";
import { cn } from "@/lib/utils";
import { permissionDisplayName } from "./roleText";
import type { CustomRole, PermissionMap } from "./types";

export interface BuiltInRoleCard {
  role: string;
  label: string;
  description: string;
}

function RoleCard({ chosen, title, text, onChoose }: { chosen: boolean; title: string; text: string; onChoose: () => void }) {
  return (
    <button
      type="button"
      aria-pressed={chosen}
      onClick={onChoose}
      className={cn("flex items-start justify-between gap-2 rounded-md border p-3 text-left", chosen && "border-primary bg-primary/5")}
    >
      <span className="flex flex-col">
        <span className="font-medium">{title}</span>
        <span className="text-xs text-muted-foreground">{text}</span>
      </span>
      {chosen && <Check className="size-4 text-primary" aria-hidden />}
    </button>
  );
}

/** Built-in and custom role cards, then the chosen role's enabled permissions. */
export function RoleChooser(props: {
  builtIn: BuiltInRoleCard[];
  customRoles: CustomRole[];
  customText: (role: CustomRole) => string;
  noCustomText: string;
  chosen: string;
  chosenLabel: string;
  onChoose: (role: string) => void;
  permissions: PermissionMap;
  loadingPermissions: boolean;
}) {
  const enabled = Object.entries(props.permissions).filter(([, entry]) => entry.enabled);
  return (
    <div className="grid gap-4">
      <section className="grid gap-2">
        <h3 className="font-medium">Select Role</h3>
        <div className="grid gap-2 sm:grid-cols-2">
          {props.builtIn.map((card) => (
            <RoleCard
              key={card.role}
              chosen={props.chosen === card.role}
              title={card.label}
              text={card.description}
              onChoose={() => props.onChoose(card.role)}
            />
          ))}
        </div>
        <h4 className="text-sm font-medium">Custom Roles</h4>
        {props.customRoles.length === 0 ? (
          <p className="text-sm text-muted-foreground">{props.noCustomText}</p>
        ) : (
          <div className="grid gap-2 sm:grid-cols-2">
            {props.customRoles.map((role) => (
              <RoleCard
                key={role.id}
                chosen={props.chosen === `CUSTOM_${role.name}`}
                title={role.name}
                text={props.customText(role)}
                onChoose={() => props.onChoose(`CUSTOM_${role.name}`)}
              />
            ))}
          </div>
        )}
      </section>
      <section className="grid gap-1 rounded-md border p-3 text-sm">
        <h4 className="font-medium">
          Role Permissions: <span>{props.chosenLabel}</span>
        </h4>
        {props.loadingPermissions ? (
          <p>Loading permissions...</p>
        ) : enabled.length === 0 ? (
          <p className="text-muted-foreground">No permissions found for this role</p>
        ) : (
          <ul className="flex flex-wrap gap-1">
            {enabled.map(([code]) => (
              <li key={code} className="rounded bg-muted px-2 py-0.5 text-xs">
                {permissionDisplayName(code)}
              </li>
            ))}
          </ul>
        )}
        <p className="text-xs text-muted-foreground">Changing roles overrides previous permissions</p>
      </section>
    </div>
  );
}
