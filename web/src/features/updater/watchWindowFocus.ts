import { getCurrentWindow } from "@/lib/host";
import { updateCheckState } from "./updateCheckState";

/** Keeps `unfocusedSince`: the page's window loses and gets focus with the host window. */
export async function watchWindowFocus(): Promise<void> {
  try {
    if (!(await getCurrentWindow().isFocused())) updateCheckState.unfocusedSince = Date.now();
    window.addEventListener("blur", () => (updateCheckState.unfocusedSince = Date.now()));
    window.addEventListener("focus", () => (updateCheckState.unfocusedSince = null));
  } catch (error) {
    console.error("Failed to setup window focus monitor:", error);
  }
}
