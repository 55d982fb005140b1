import { Button, type ButtonProps } from "@/components/ui/button";
import { Tooltip } from "@/components/ui/tooltip";

/** A button with a tooltip that still shows while the button is disabled (a disabled button gets no pointer events). */
export function TipButton({ tip, disabled, ...props }: ButtonProps & { tip?: string }) {
  const button = <Button disabled={disabled} {...props} />;
  if (!tip) return button;
  return (
    <Tooltip label={tip} side="top">
      <span className="inline-flex" tabIndex={disabled ? 0 : undefined} data-testid={disabled ? "blocked-action" : undefined}>
        {button}
      </span>
    </Tooltip>
  );
}
