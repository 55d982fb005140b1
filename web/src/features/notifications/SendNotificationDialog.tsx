import { useEffect, useEffectEvent, useState, type ReactNode } from "react";
import { useForm, type UseFormRegisterReturn } from "react-hook-form";
import { zodResolver } from "@hookform/resolvers/zod";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle, DialogTrigger } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { replyField } from "@/lib/api/replyText";
import { Label } from "@/components/ui/label";
import { notificationApi, type NotificationTemplate } from "./notificationApi";
import { NOTIFICATION_PRIORITIES, NOTIFICATION_TYPES, PriorityBadge, priorityLabel, TypeBadge, typeLabel } from "./notificationLooks";
import { EMPTY_NOTIFICATION, sendNotificationSchema, type SendNotificationValues } from "./sendNotificationSchema";

interface Props {
  mode: "company" | "global";
  companyId?: number;
  companyName?: string;
  userCount?: number;
  trigger?: ReactNode;
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  onClose?: () => void;
  onSuccess?: () => void;
  template?: NotificationTemplate | null;
}

const selectLook = "h-9 w-full rounded-md border bg-background px-3 text-sm";

interface ChoiceFieldProps {
  id: string;
  label: string;
  options: readonly string[];
  labelOf: (value: string) => string;
  error?: string;
  field: UseFormRegisterReturn;
}

function ChoiceField({ id, label, options, labelOf, error, field }: ChoiceFieldProps) {
  return (
    <div>
      <Label htmlFor={id}>{label}</Label>
      <select id={id} className={selectLook} {...field}>
        {options.map((value) => (
          <option key={value} value={value}>
            {labelOf(value)}
          </option>
        ))}
      </select>
      {error && <p className="text-xs text-destructive">{error}</p>}
    </div>
  );
}

/** Two steps: write (or pick a template), then confirm and send. */
export function SendNotificationDialog({
  mode,
  companyId,
  companyName,
  userCount,
  trigger,
  open: controlledOpen,
  onOpenChange,
  onClose,
  onSuccess,
  template,
}: Props) {
  const [ownOpen, setOwnOpen] = useState(false);
  const open = controlledOpen ?? ownOpen;
  const [step, setStep] = useState<1 | 2>(1);
  const [templates, setTemplates] = useState<NotificationTemplate[] | null>(null);
  const [loadingTemplates, setLoadingTemplates] = useState(false);
  const [chosen, setChosen] = useState<NotificationTemplate | null>(null);
  const [sending, setSending] = useState(false);
  const form = useForm<SendNotificationValues>({ resolver: zodResolver(sendNotificationSchema), defaultValues: EMPTY_NOTIFICATION });
  const company = companyName || "this company";

  const applyTemplate = (picked: NotificationTemplate) => {
    setChosen(picked);
    form.reset({ title: picked.title, message: picked.message, type: picked.type as never, priority: picked.priority as never });
  };

  // Runs when the dialog opens, not when the caller hands over a new template object while it is open.
  const onOpened = useEffectEvent(() => {
    if (template) applyTemplate(template);
    if (templates !== null) return;
    setLoadingTemplates(true);
    notificationApi
      .getNotificationTemplates({ page: 1, pageSize: 100 })
      .then((answer) => setTemplates(answer.templates))
      .catch((error) => {
        console.error("Failed to load notification templates:", error);
        setTemplates([]);
      })
      .finally(() => setLoadingTemplates(false));
  });

  useEffect(() => {
    if (open) onOpened();
  }, [open]);

  const reset = () => {
    setStep(1);
    setChosen(null);
    form.reset(EMPTY_NOTIFICATION);
  };
  const setOpen = (next: boolean) => {
    if (controlledOpen === undefined) setOwnOpen(next);
    onOpenChange?.(next);
    if (!next) {
      reset();
      onClose?.();
    }
  };

  const send = async () => {
    const values = form.getValues();
    setSending(true);
    try {
      const answer = await notificationApi.sendNotification(mode, {
        title: values.title.trim(),
        message: values.message.trim(),
        type: values.type,
        priority: values.priority,
        ...(mode === "company" && companyId !== undefined ? { company_id: companyId } : {}),
      });
      if (answer.success) {
        toast.success("Notification created successfully");
        setOpen(false);
        onSuccess?.();
      } else toast.error(answer.message || "Failed to create notification");
    } catch (error) {
      toast.error(replyField(error, ["message"]) || "Failed to create notification");
    } finally {
      setSending(false);
    }
  };

  const values = form.watch();
  const errors = form.formState.errors;
  return (
    <Dialog open={open} onOpenChange={setOpen}>
      {trigger && <DialogTrigger asChild>{trigger}</DialogTrigger>}
      <DialogContent className="max-w-xl">
        {step === 1 ? (
          <form className="grid gap-3" onSubmit={form.handleSubmit(() => setStep(2))} noValidate>
            <DialogHeader>
              <DialogTitle>{mode === "company" ? "Create Company Notification" : "Create Global Notification"}</DialogTitle>
              <DialogDescription>
                {mode === "company" ? `Send a notification to all users in ${company}` : "Send a notification to all users in the system"}
              </DialogDescription>
            </DialogHeader>
            <Label htmlFor="notification-template">Choose Template (Optional)</Label>
            <div className="flex gap-2">
              <select
                id="notification-template"
                className={selectLook}
                value={chosen?.id ?? ""}
                onChange={(event) => {
                  const picked = templates?.find((item) => String(item.id) === event.target.value);
                  if (picked) applyTemplate(picked);
                  else setChosen(null);
                }}
              >
                <option value="">{loadingTemplates ? "Loading templates..." : "Select a template or create from scratch"}</option>
                <option value="">— No template —</option>
                {templates?.map((item) => (
                  <option key={item.id} value={item.id}>
                    {item.name}
                  </option>
                ))}
              </select>
            </div>
            {chosen && (
              <p className="flex items-center gap-2 text-sm">
                Using template: {chosen.name}
                <Button type="button" variant="ghost" size="sm" onClick={reset}>
                  Clear
                </Button>
              </p>
            )}
            <Label htmlFor="notification-title">Title *</Label>
            <Input id="notification-title" placeholder="Enter notification title" maxLength={255} {...form.register("title")} />
            <p className="text-xs text-muted-foreground">{values.title?.length ?? 0}/255 characters</p>
            {errors.title && <p className="text-xs text-destructive">{errors.title.message}</p>}
            <Label htmlFor="notification-message">Message *</Label>
            <textarea
              id="notification-message"
              rows={5}
              placeholder="Enter notification message"
              className="rounded-md border bg-background p-2 text-sm"
              {...form.register("message")}
            />
            {errors.message && <p className="text-xs text-destructive">{errors.message.message}</p>}
            <div className="grid grid-cols-2 gap-3">
              <ChoiceField
                id="notification-type"
                label="Type"
                options={NOTIFICATION_TYPES}
                labelOf={typeLabel}
                error={errors.type?.message}
                field={form.register("type")}
              />
              <ChoiceField
                id="notification-priority"
                label="Priority"
                options={NOTIFICATION_PRIORITIES}
                labelOf={priorityLabel}
                error={errors.priority?.message}
                field={form.register("priority")}
              />
            </div>
            <DialogFooter>
              <Button type="button" variant="outline" onClick={() => setOpen(false)}>
                Cancel
              </Button>
              <Button type="submit">Next</Button>
            </DialogFooter>
          </form>
        ) : (
          <div className="grid gap-3">
            <DialogHeader>
              <DialogTitle>Confirm Notification</DialogTitle>
              <DialogDescription>
                Review the notification details before sending to {mode === "company" ? company : "all users"}
              </DialogDescription>
            </DialogHeader>
            <div className="rounded-md border p-3">
              <p className="font-semibold">{values.title}</p>
              <p className="whitespace-pre-wrap text-sm">{values.message}</p>
              <div className="mt-2 flex gap-2">
                <TypeBadge type={values.type} />
                <PriorityBadge priority={values.priority} />
              </div>
            </div>
            <p className="text-sm">Notification will be sent to {mode === "company" ? "all company users" : "all users"}</p>
            <p className="text-sm text-muted-foreground">
              This notification will be sent to {userCount ?? "all"} users in {mode === "company" ? company : "the system"}. This action
              cannot be undone.
            </p>
            <DialogFooter>
              <Button variant="outline" onClick={() => setOpen(false)}>
                Cancel
              </Button>
              <Button variant="outline" onClick={() => setStep(1)}>
                Back
              </Button>
              <Button disabled={sending} onClick={() => void send()}>
                {sending ? "Sending..." : "Confirm & Send"}
              </Button>
            </DialogFooter>
          </div>
        )}
      </DialogContent>
    </Dialog>
  );
}
