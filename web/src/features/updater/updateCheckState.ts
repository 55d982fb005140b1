// The desktop check's module state; a page load starts it afresh.
export const MIN_AUTO_CHECK_INTERVAL_MS = 3_600_000;
export const SILENT_INSTALL_IDLE_MS = 300_000;

export const updateCheckState = {
  updateCheckInProgress: false,
  activeManualCheckId: null as string | null,
  lastCheckAt: 0,
  unfocusedSince: null as number | null,
};

export const isUpdateCheckRunning = () => updateCheckState.updateCheckInProgress;

export function resetUpdateCheckState(): void {
  Object.assign(updateCheckState, { updateCheckInProgress: false, activeManualCheckId: null, lastCheckAt: 0, unfocusedSince: null });
}
