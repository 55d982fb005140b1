import { useState } from "react";
import { toast } from "sonner";
import { Spinner } from "@/components/ui/spinner";
import { Switch } from "@/components/ui/switch";
import { connectwiseApi } from "./connectwiseApi";
import type { ConnectWiseData } from "./useConnectWiseData";

export function CallbacksCard({ data }: { data: ConnectWiseData }) {
  const { callbacksEnabled, setCallbacksEnabled } = data;
  const [changing, setChanging] = useState(false);

  const toggle = async (enabled: boolean) => {
    setChanging(true);
    try {
      if (enabled) {
        await connectwiseApi.registerCallbacks();
        toast.success("ConnectWise callbacks registered successfully");
      } else {
        await connectwiseApi.deleteCallbacks();
        toast.success("ConnectWise callbacks deleted successfully");
      }
      await connectwiseApi.setCallbacksEnabled(enabled);
      setCallbacksEnabled(enabled);
    } catch (error) {
      console.error("Failed to toggle callbacks:", error);
      toast.error(enabled ? "Failed to register callbacks" : "Failed to delete callbacks");
      setCallbacksEnabled(!enabled);
    } finally {
      setChanging(false);
    }
  };

  return (
    <section className="flex items-center justify-between gap-2 rounded-md border p-4" aria-label="ConnectWise Callbacks">
      <div>
        <h3 className="font-medium">ConnectWise Callbacks</h3>
        <p className="text-sm text-muted-foreground">Enable/disable real-time callbacks from ConnectWise</p>
      </div>
      {changing ? (
        <Spinner className="size-4" />
      ) : (
        <Switch aria-label="Callbacks enabled" checked={callbacksEnabled} onCheckedChange={(checked) => void toggle(checked)} />
      )}
    </section>
  );
}
