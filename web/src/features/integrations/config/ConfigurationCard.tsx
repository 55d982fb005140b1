import { useState, type ReactNode } from "react";
import { Loader2 } from "lucide-react";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
  AlertDialogTrigger,
} from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Spinner } from "@/components/ui/spinner";
import { cn } from "@/lib/utils";
import { SecretInput } from "@/components/ui/secret-input";
import { LoadFailureBanner } from "../LoadFailureBanner";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { VALID_URL, type ConfigFormTexts } from "./configFormTexts";
import type { ConfigForm } from "./useConfigForm";

interface ConfigurationCardProps {
  texts: ConfigFormTexts;
  form: ConfigForm;
  urlHint?: ReactNode;
  onUrlBlur?: () => void;
  /** Fields and buttons of one page, drawn under the secret field. */
  children?: ReactNode;
  /** Tabs of a page whose card holds more than the form (TimeZest). */
  wrap?: (formContent: ReactNode) => ReactNode;
}

function fieldErrors(texts: ConfigFormTexts, url: string, secret: string) {
  return {
    url: !url.trim() ? texts.urlRequired : !VALID_URL.test(url) ? "Please enter a valid URL" : "",
    secret: !secret.trim() ? texts.secretRequired : "",
  };
}

export function ConfigurationCard({ texts, form, urlHint, onUrlBlur, children, wrap = (content) => content }: ConfigurationCardProps) {
  const narrow = useIsNarrow(650);
  const [tried, setTried] = useState(false);
  const url = String(form.values[texts.urlKey] ?? "");
  const secret = String(form.values[texts.secretKey] ?? "");
  const errors = fieldErrors(texts, url, secret);
  const set = (key: string, value: string | boolean) => form.setValues((current) => ({ ...current, [key]: value }));
  const showBanner = form.loadError && (texts.overlayWhileBusy || !form.busy);

  const submit = () => {
    setTried(true);
    if (errors.url || errors.secret) return;
    void form.save();
  };

  const content = (
    <form
      noValidate
      className="relative space-y-4"
      onSubmit={(event) => {
        event.preventDefault();
        submit();
      }}
    >
      {texts.overlayWhileBusy && form.busy && (
        <div className="absolute inset-0 z-10 flex items-center justify-center backdrop-blur-sm" aria-label="Loading">
          <Spinner />
        </div>
      )}
      {showBanner && <LoadFailureBanner text={texts.loadFailure} retryLabel="Retry" onRetry={() => void form.load()} />}
      <div className="space-y-1.5">
        <Label htmlFor={`config-${texts.urlKey}`}>{texts.urlLabel}</Label>
        <Input
          id={`config-${texts.urlKey}`}
          placeholder={texts.urlPlaceholder}
          value={url}
          onChange={(event) => set(texts.urlKey, event.target.value)}
          onBlur={onUrlBlur}
        />
        {urlHint}
        {(tried || url) && errors.url && <p className="text-sm text-destructive">{errors.url}</p>}
      </div>
      <div className="space-y-1.5">
        <Label htmlFor={`config-${texts.secretKey}`}>{texts.secretLabel}</Label>
        <SecretInput
          id={`config-${texts.secretKey}`}
          placeholder={texts.secretPlaceholder}
          value={secret}
          onChange={(event) => set(texts.secretKey, event.target.value)}
        />
        {tried && errors.secret && <p className="text-sm text-destructive">{errors.secret}</p>}
      </div>
      {children}
      <div className="flex flex-wrap justify-between gap-2">
        <AlertDialog>
          <AlertDialogTrigger asChild>
            <Button type="button" variant="destructive" disabled={form.busy}>
              Delete Configuration
            </Button>
          </AlertDialogTrigger>
          <AlertDialogContent>
            <AlertDialogTitle className="text-lg font-semibold">Are you absolutely sure?</AlertDialogTitle>
            <AlertDialogDescription className="text-sm text-muted-foreground">{texts.deleteWarning}</AlertDialogDescription>
            <div className="flex justify-end gap-2">
              <AlertDialogCancel>Cancel</AlertDialogCancel>
              <AlertDialogAction onClick={() => void form.remove()}>Delete Configuration</AlertDialogAction>
            </div>
          </AlertDialogContent>
        </AlertDialog>
        <Button type="submit" disabled={!form.changed || form.busy}>
          {form.busy ? (
            <>
              <Loader2 className="size-4 animate-spin" /> Saving...
            </>
          ) : (
            "Save Changes"
          )}
        </Button>
      </div>
    </form>
  );

  return (
    <Card className={cn(narrow && "border-0 shadow-none")}>
      <CardHeader className={cn(narrow && "px-0")}>
        <CardTitle>{texts.cardTitle}</CardTitle>
        {texts.cardDescription && <CardDescription>{texts.cardDescription}</CardDescription>}
      </CardHeader>
      <CardContent className={cn(narrow && "p-0")}>{wrap(content)}</CardContent>
    </Card>
  );
}
