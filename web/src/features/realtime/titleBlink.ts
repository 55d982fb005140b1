export const ATTENTION_TITLE = "🔴 New Notification!";
const BLINK_MS = 500;

/** Alternates the page title with the alert title until the page is seen again. */
export function startTitleBlink(): void {
  const remembered = document.title;
  let showingAlert = false;
  const timer = setInterval(() => {
    showingAlert = !showingAlert;
    document.title = showingAlert ? ATTENTION_TITLE : remembered;
  }, BLINK_MS);
  const stop = () => {
    clearInterval(timer);
    document.title = remembered;
    document.removeEventListener("visibilitychange", onVisible);
    window.removeEventListener("focus", stop);
  };
  const onVisible = () => {
    if (document.visibilityState === "visible") stop();
  };
  document.addEventListener("visibilitychange", onVisible);
  window.addEventListener("focus", stop);
}
