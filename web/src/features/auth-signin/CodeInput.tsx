import { OTPInput, REGEXP_ONLY_DIGITS_AND_CHARS } from "input-otp";
import { cn } from "@/lib/utils";

interface Props {
  value: string;
  onChange: (value: string) => void;
  upperCase?: boolean;
  disabled?: boolean;
}

/** Six character cells for a one-time code. */
export function CodeInput({ value, onChange, upperCase = false, disabled }: Props) {
  return (
    <OTPInput
      aria-label="Verification code"
      maxLength={6}
      value={value}
      disabled={disabled}
      pattern={REGEXP_ONLY_DIGITS_AND_CHARS}
      onChange={(next) => onChange(upperCase ? next.toUpperCase() : next)}
      containerClassName="flex justify-center gap-2"
      render={({ slots }) => (
        <>
          {slots.map((slot, index) => (
            <div
              key={index}
              data-testid="code-cell"
              className={cn(
                "flex size-11 items-center justify-center rounded-md border text-lg font-semibold",
                slot.isActive && "ring-2 ring-ring",
              )}
            >
              {slot.char}
            </div>
          ))}
        </>
      )}
    />
  );
}
