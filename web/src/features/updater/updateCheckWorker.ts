import { storageKeys } from "@/lib/storageKeys";
import { runUpdateCheck } from "./runUpdateCheck";
import { MIN_AUTO_CHECK_INTERVAL_MS, updateCheckState } from "./updateCheckState";

// The worker only keeps time; every check runs on the page.
const WORKER_SOURCE = `
let timer = null;
self.onmessage = (event) => {
  if (!event.data || event.data.type !== "startPeriodicChecks") return;
  const interval = event.data.checkIntervalHours * 3600000;
  let last = Date.now();
  if (!event.data.skipImmediateCheck) self.postMessage({ type: "runSilentCheck" });
  if (timer) clearInterval(timer);
  timer = setInterval(() => {
    if (Date.now() - last >= interval) {
      last = Date.now();
      self.postMessage({ type: "runSilentCheck" });
    }
  }, 10000);
};
`;

let worker: Worker | null = null;
let initialCheckDoneAtLoad: boolean | null = null;

export function noteInitialCheckMarkAtLoad(): void {
  initialCheckDoneAtLoad = localStorage.getItem(storageKeys.updaterInitialCheckDone) === "true";
}

function endWorker(): void {
  worker?.terminate();
  worker = null;
}

/** Starts the hourly background checks; answers a function that ends them. */
export function startPeriodicUpdateChecks(checkIntervalHours = 1, skip = true): () => void {
  endWorker();
  const skipImmediateCheck =
    skip ||
    initialCheckDoneAtLoad === true ||
    updateCheckState.lastCheckAt > 0 ||
    Date.now() - updateCheckState.lastCheckAt < MIN_AUTO_CHECK_INTERVAL_MS;
  const url = URL.createObjectURL(new Blob([WORKER_SOURCE], { type: "text/javascript" }));
  const started = new Worker(url);
  URL.revokeObjectURL(url);
  started.onmessage = (event: MessageEvent<{ type?: string }>) => {
    if (event.data?.type !== "runSilentCheck") return;
    runUpdateCheck(false).catch((error) => console.error("Background update check failed:", error));
  };
  started.postMessage({ type: "startPeriodicChecks", checkIntervalHours, skipImmediateCheck });
  worker = started;
  return () => {
    if (worker === started) endWorker();
  };
}
