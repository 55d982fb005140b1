import type { ReactNode } from "react";
import { Switch } from "radix-ui";
import { cn } from "@/lib/utils";

interface Props {
  id: string;
  label: string;
  note: ReactNode;
  checked: boolean;
  disabled?: boolean;
  onChange: (checked: boolean) => void;
}

export function SettingSwitch({ id, label, note, checked, disabled, onChange }: Props) {
  return (
    <div className="flex items-start justify-between gap-4">
      <div className="flex flex-col gap-1">
        <label htmlFor={id} className="text-sm font-medium">
          {label}
        </label>
        <p className="text-xs text-muted-foreground">{note}</p>
      </div>
      <Switch.Root
        id={id}
        checked={checked}
        disabled={disabled}
        onCheckedChange={onChange}
        className={cn(
          "relative h-5 w-9 shrink-0 rounded-full bg-muted transition-colors disabled:opacity-50 data-[state=checked]:bg-primary",
        )}
      >
        <Switch.Thumb className="block size-4 translate-x-0.5 rounded-full bg-background shadow transition-transform data-[state=checked]:translate-x-[18px]" />
      </Switch.Root>
    </div>
  );
}
