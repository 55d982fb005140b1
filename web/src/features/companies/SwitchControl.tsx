import { Switch } from "@/components/ui/switch";

interface Props {
  checked: boolean;
  onCheckedChange: (checked: boolean) => void;
  label: string;
  disabled?: boolean;
  id?: string;
}

/** An on/off switch named by `label`. */
export function SwitchControl({ checked, onCheckedChange, label, disabled, id }: Props) {
  return <Switch id={id} aria-label={label} checked={checked} disabled={disabled} onCheckedChange={onCheckedChange} />;
}
