import { commands, getCurrentWindow, isInsideHost } from "@/lib/host";
import { ATTENTION_TITLE, startTitleBlink } from "./titleBlink";

function showBrowserNotification(text: string): void {
  const show = () => {
    const notification = new Notification(ATTENTION_TITLE, { body: text, icon: "/favicon-alert.ico", silent: false });
    notification.onclick = () => {
      window.focus();
      notification.close();
    };
  };
  if (Notification.permission === "granted") show();
  else if (Notification.permission === "default") {
    void Notification.requestPermission().then((permission) => {
      if (permission === "granted") show();
    });
  }
}

/** Draws the user's attention to a new event; never fails. */
export async function attentionNotifier(text: string): Promise<void> {
  try {
    if (isInsideHost()) {
      await getCurrentWindow()
        .requestUserAttention("critical")
        .catch((error) => console.error("Failed to request user attention:", error));
      await commands
        .sendNotificationWithSound(ATTENTION_TITLE, text || "You have a new notification.")
        .catch((error) => console.error("Failed to send notification:", error));
      return;
    }
    if (document.hasFocus()) return;
    startTitleBlink();
    if (document.hidden && typeof Notification !== "undefined") showBrowserNotification(text);
  } catch (error) {
    console.error("AttentionNotifier failed:", error);
  }
}
