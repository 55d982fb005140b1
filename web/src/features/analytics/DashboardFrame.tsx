import { useEffect, useState } from "react";
import { useResolvedTheme } from "@/components/layout/theme/ThemeProvider";
import { Spinner } from "@/components/ui/spinner";
import { apiUrl } from "@/lib/api/apiUrl";
import { replyText } from "@/lib/api/replyText";
import { messageOf } from "@/lib/api/conventions";
import { isInsideHost } from "@/lib/host";
import { analyticsApi } from "./analyticsApi";
import { browserFrameAddress, dashboardPath, hostFrameAddress, isSafeUid } from "./dashboardAddress";

export const GRAFANA_REFRESH = "grafana:refresh";

type DashboardFrameProps = ({ uid: string } | { path: string }) & { title?: string };

async function frameAddress(path: string): Promise<string> {
  if (isInsideHost()) return hostFrameAddress(apiUrl, await analyticsApi.bootstrapToken(), path);
  await analyticsApi.startSession();
  return browserFrameAddress(window.location.origin, path);
}

/** A Grafana dashboard in a frame, behind a dashboard session the back end opens for it. */
export function DashboardFrame(props: DashboardFrameProps) {
  const { title = "Dashboard" } = props;
  const theme = useResolvedTheme() === "dark" ? "dark" : "light";
  const uid = "uid" in props ? props.uid : null;
  const given = "path" in props ? props.path : null;
  const unsafe = uid !== null && !isSafeUid(uid);
  const path = unsafe ? null : dashboardPath(uid !== null ? { uid } : { path: given ?? "" }, theme);
  const [address, setAddress] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [rebuilds, setRebuilds] = useState(0);

  useEffect(() => {
    const onRefresh = (event: Event) => {
      const wanted = (event as CustomEvent<{ uid?: string }>).detail?.uid;
      if (uid === null || wanted === uid) setRebuilds((count) => count + 1);
    };
    window.addEventListener(GRAFANA_REFRESH, onRefresh);
    return () => window.removeEventListener(GRAFANA_REFRESH, onRefresh);
  }, [uid]);

  useEffect(() => {
    if (path === null) return;
    let current = true;
    setAddress(null);
    setError(null);
    frameAddress(path)
      .then((next) => current && setAddress(next))
      .catch((failure: unknown) => {
        console.error("Failed to create Grafana session:", failure);
        if (current) setError(replyText(failure, "", ["error", "detail"]) || messageOf(failure, "Failed to authenticate with Grafana"));
      });
    return () => {
      current = false;
    };
  }, [path, rebuilds]);

  if (unsafe) return <p className="p-6 text-sm text-red-600">Invalid dashboard id</p>;
  if (error) return <p className="p-6 text-sm text-red-600">{error}</p>;
  if (!address) {
    return (
      <div className="flex h-full items-center justify-center gap-2 p-6 text-sm text-muted-foreground">
        <Spinner className="size-5" /> Connecting to {title}...
      </div>
    );
  }
  return <iframe key={`${address}-${rebuilds}`} title={title} src={address} className="h-full min-h-[80vh] w-full border-0" />;
}
