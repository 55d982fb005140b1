import type { ReactNode } from "react";
import { Label } from "@/components/ui/label";

interface Props {
  id: string;
  label: ReactNode;
  /** The disabled first entry shown while nothing is chosen. */
  placeholder: string;
  value: string;
  disabled?: boolean;
  options: readonly (readonly [value: string, label: string, ...rest: unknown[]])[];
  onChange: (value: string) => void;
  /** Entries placed before the options, such as a stored value the options lack. */
  children?: ReactNode;
}

/** A labelled native chooser of an editor form. */
export function SelectField({ id, label, placeholder, value, disabled, options, onChange, children }: Props) {
  return (
    <div className="grid gap-1">
      <Label htmlFor={id}>{label}</Label>
      <select
        id={id}
        className="h-9 rounded-md border bg-transparent px-2 text-sm"
        value={value}
        disabled={disabled}
        onChange={(event) => onChange(event.target.value)}
      >
        <option value="" disabled>
          {placeholder}
        </option>
        {children}
        {options.map(([optionValue, optionLabel]) => (
          <option key={optionValue} value={optionValue}>
            {optionLabel}
          </option>
        ))}
      </select>
    </div>
  );
}
