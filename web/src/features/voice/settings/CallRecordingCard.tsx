import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Spinner } from "@/components/ui/spinner";
import { Switch } from "@/components/ui/switch";
import { messageOf } from "@/lib/api/conventions";
import { voiceApi } from "../voiceApi";

export function CallRecordingCard() {
  const [enabled, setEnabled] = useState(false);
  const [loading, setLoading] = useState(true);
  const [loadError, setLoadError] = useState<string | null>(null);
  const [sending, setSending] = useState(false);

  const load = useCallback(async () => {
    setLoading(true);
    setLoadError(null);
    try {
      const config = await voiceApi.getCallRecordingConfig();
      if (config.error) setLoadError(config.error);
      else setEnabled(Boolean(config.enabled));
    } catch (error) {
      setLoadError(messageOf(error, "Failed to load recording settings"));
    } finally {
      setLoading(false);
    }
  }, []);

  useEffect(() => {
    void load();
  }, [load]);

  const change = async (next: boolean) => {
    const previous = enabled;
    setEnabled(next);
    setSending(true);
    try {
      const answer = await voiceApi.updateCallRecordingConfig(next);
      if (answer?.error) {
        setEnabled(previous);
        toast.error(answer.error);
      } else {
        toast.success(next ? "Call recording enabled" : "Call recording disabled");
      }
    } catch (error) {
      setEnabled(previous);
      toast.error(messageOf(error, "Failed to update call recording settings"));
    } finally {
      setSending(false);
    }
  };

  return (
    <Card>
      <CardHeader>
        <CardTitle>Call Recording</CardTitle>
        <CardDescription>Configure automatic call recording for all incoming and outgoing calls</CardDescription>
      </CardHeader>
      <CardContent className="space-y-4">
        <div className="flex items-center justify-between gap-4">
          <span>
            <span className="block font-medium">Enable Call Recording</span>
            <span className="block text-sm text-muted-foreground">Automatically record all incoming and outgoing calls</span>
            {loadError && (
              <span className="block text-sm text-destructive">
                {loadError}{" "}
                <Button variant="link" className="h-auto p-0" onClick={() => void load()}>
                  Retry
                </Button>
              </span>
            )}
          </span>
          {loading ? (
            <Spinner className="size-5" />
          ) : (
            <Switch
              aria-label="Enable Call Recording"
              checked={enabled}
              disabled={sending || loadError !== null}
              onCheckedChange={(next) => void change(next)}
            />
          )}
        </div>
        <div className="rounded-md border p-3 text-sm">
          <p className="font-medium">Recording Status</p>
          {loading ? (
            <p>Loading...</p>
          ) : (
            <p>
              Call recording is currently <strong>{enabled ? "enabled" : "disabled"}</strong>
              {enabled && ". All calls will be automatically recorded and stored for future playback."}
            </p>
          )}
        </div>
      </CardContent>
    </Card>
  );
}
