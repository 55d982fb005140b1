export const LAST_CHAT_KEY = "ai_assistant_last_chat";

/** The assistant site's origin, or null when its address cannot be read (then every message is ignored). */
export function assistantOrigin(aiUrl: string): string | null {
  try {
    return new URL(aiUrl).origin;
  } catch {
    return null;
  }
}

/** The bridge page that signs the user in on the assistant site and then opens `chatRoute`. */
export function bridgeAddress(aiUrl: string, pageOrigin: string, chatRoute?: string | null): string {
  const redirect = chatRoute ? `&redirect=${encodeURIComponent(chatRoute)}` : "";
  return `${aiUrl.replace(/\/+$/, "")}/static/corvane-bridge.html?origin=${encodeURIComponent(pageOrigin)}${redirect}`;
}
