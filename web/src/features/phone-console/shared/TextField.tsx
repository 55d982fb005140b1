import type { ComponentProps, ReactNode } from "react";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";

type TextFieldProps = ComponentProps<typeof Input> & {
  id: string;
  label: ReactNode;
  hint?: ReactNode;
  /** Spans both columns of a two-column form. */
  wide?: boolean;
};

/** A labelled input of an editor form, with an optional hint below. */
export function TextField({ label, hint, wide, ...input }: TextFieldProps) {
  return (
    <div className={wide ? "grid gap-1 sm:col-span-2" : "grid gap-1"}>
      <Label htmlFor={input.id}>{label}</Label>
      <Input {...input} />
      {hint && <p className="text-xs text-muted-foreground">{hint}</p>}
    </div>
  );
}
