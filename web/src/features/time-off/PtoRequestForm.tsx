import { useEffect } from "react";
import { Controller, useForm, useWatch, type Resolver } from "react-hook-form";
import { zodResolver } from "@hookform/resolvers/zod";
import { toast } from "sonner";
import { UnsavedChangesGuard } from "@/components/routing/UnsavedChangesGuard";
import { Button } from "@/components/ui/button";
import { Checkbox } from "@/components/ui/checkbox";
import { Label } from "@/components/ui/label";
import { Spinner } from "@/components/ui/spinner";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Textarea } from "@/components/ui/textarea";
import { bonusHelp } from "./bonusRule";
import { businessDaysBetween, BONUS_MIN_BUSINESS_DAYS } from "./businessDays";
import { DateTimePicker } from "./DateTimePicker";
import { ptoService } from "./ptoService";
import { toRequestBody } from "./ptoRequestBody";
import { defaultPtoFormValues, ptoRequestSchema, type PtoFormValues } from "./ptoRequestSchema";
import { PTO_TYPES } from "./ptoTypes";
import { useHoursUsed } from "./useHoursUsed";

export interface PtoRequestFormProps {
  onSubmit?: (values: PtoFormValues) => void | Promise<void>;
  onCancel?: () => void;
  defaultValues?: Partial<PtoFormValues>;
  isSubmitting?: boolean;
  editMode?: boolean;
  requestId?: string;
}

// The rules read "today" at each validation, not when the form was opened.
const resolver: Resolver<PtoFormValues> = (values, context, options) => zodResolver(ptoRequestSchema(new Date()))(values, context, options);

function FieldError({ message }: { message?: string }) {
  return message ? <p className="text-sm text-destructive">{message}</p> : null;
}

export function PtoRequestForm({
  onSubmit,
  onCancel,
  defaultValues,
  isSubmitting = false,
  editMode = false,
  requestId,
}: PtoRequestFormProps) {
  const initial = () => ({ ...defaultPtoFormValues(), ...defaultValues });
  const form = useForm<PtoFormValues>({ resolver, defaultValues: initial() });
  const { control, handleSubmit, formState, setValue, reset } = form;
  const errors = formState.errors;
  const [start, end, isBonus] = useWatch({ control, name: ["startDateTime", "endDateTime", "isBonus"] });
  const hoursUsed = useHoursUsed(editMode, requestId);
  const days = businessDaysBetween(start, end);
  const bonus = bonusHelp(hoursUsed.loading, hoursUsed.bonusUsed, days);
  const busy = isSubmitting || formState.isSubmitting;

  useEffect(() => {
    if (isBonus && (hoursUsed.bonusUsed || days < BONUS_MIN_BUSINESS_DAYS)) setValue("isBonus", false);
  }, [isBonus, days, hoursUsed.bonusUsed, setValue]);

  const submit = handleSubmit(async (values) => {
    if (onSubmit) {
      await onSubmit(values);
      return;
    }
    try {
      if (editMode && requestId) {
        const answer = await ptoService.updatePTORequest(requestId, toRequestBody(values));
        if (answer.success) {
          toast.success("PTO request updated successfully!", { description: answer.message });
          reset(values);
        } else {
          toast.error("Failed to update PTO request", { description: answer.message });
        }
        return;
      }
      const answer = await ptoService.createPTORequest(toRequestBody(values));
      if (answer.success) {
        toast.success("PTO request created successfully!", { description: answer.message });
        reset(initial());
      } else {
        toast.error("Failed to create PTO request", { description: answer.message });
      }
    } catch (error) {
      console.error("Error submitting PTO request:", error);
    }
  });

  return (
    <form onSubmit={submit} noValidate className="grid gap-4">
      <UnsavedChangesGuard when={formState.isDirty} />
      <p className="flex items-center gap-2 text-sm text-muted-foreground">
        Hours used: {hoursUsed.loading ? <Spinner className="size-4" /> : <span data-testid="hours-used">{hoursUsed.hours ?? ""}</span>}
      </p>
      <div className="grid gap-2">
        <Label htmlFor="pto-type">PTO Type</Label>
        <Controller
          control={control}
          name="type"
          render={({ field }) => (
            <Select value={field.value || undefined} onValueChange={field.onChange}>
              <SelectTrigger id="pto-type" aria-invalid={Boolean(errors.type) || undefined}>
                <SelectValue placeholder="Select PTO type" />
              </SelectTrigger>
              <SelectContent>
                {PTO_TYPES.map((type) => (
                  <SelectItem key={type.value} value={type.value}>
                    {type.label}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          )}
        />
        <FieldError message={errors.type?.message} />
      </div>
      <div className="flex items-start gap-3">
        <Controller
          control={control}
          name="isBonus"
          render={({ field }) => (
            <Checkbox
              id="pto-bonus"
              checked={field.value}
              disabled={bonus.disabled}
              onCheckedChange={(checked) => field.onChange(checked === true)}
              aria-describedby="pto-bonus-help"
            />
          )}
        />
        <div className="grid gap-1">
          <Label htmlFor="pto-bonus">Vacation Bonus Request</Label>
          <p id="pto-bonus-help" className="text-sm text-muted-foreground">
            {bonus.text}
          </p>
        </div>
      </div>
      <div className="grid gap-4 sm:grid-cols-2">
        <div className="grid gap-2">
          <Label htmlFor="pto-from">From</Label>
          <Controller
            control={control}
            name="startDateTime"
            render={({ field }) => (
              <DateTimePicker id="pto-from" value={field.value} onChange={field.onChange} invalid={Boolean(errors.startDateTime)} />
            )}
          />
          <FieldError message={errors.startDateTime?.message} />
        </div>
        <div className="grid gap-2">
          <Label htmlFor="pto-to">To</Label>
          <Controller
            control={control}
            name="endDateTime"
            render={({ field }) => (
              <DateTimePicker id="pto-to" value={field.value} onChange={field.onChange} invalid={Boolean(errors.endDateTime)} />
            )}
          />
          <FieldError message={errors.endDateTime?.message} />
        </div>
      </div>
      <div className="grid gap-2">
        <Label htmlFor="pto-reason">Reason for Request</Label>
        <Controller
          control={control}
          name="reason"
          render={({ field }) => (
            <Textarea
              id="pto-reason"
              rows={4}
              placeholder="Please provide a brief reason for your time off request..."
              aria-invalid={Boolean(errors.reason) || undefined}
              {...field}
            />
          )}
        />
        <p className="text-sm text-muted-foreground">Briefly explain the reason for your time off (maximum 500 characters)</p>
        <FieldError message={errors.reason?.message} />
      </div>
      <div className="flex justify-end gap-2">
        {onCancel && (
          <Button type="button" variant="outline" onClick={onCancel} disabled={busy}>
            Cancel
          </Button>
        )}
        <Button type="button" variant="outline" onClick={() => reset(initial())} disabled={busy}>
          Reset
        </Button>
        <Button type="submit" disabled={busy}>
          {busy && <Spinner className="size-4 text-current" />}
          {editMode ? "Update Request" : "Submit Request"}
        </Button>
      </div>
    </form>
  );
}
