import type { ChatClient } from "./chatTypes";

/** Guests, and clients whose address looks made up, are treated alike. */
export function isGuestLikeClient(client: ChatClient | null | undefined): boolean {
  if (!client) return true;
  const email = (client.email ?? "").toLowerCase();
  return (
    client.type === "guest" ||
    email === "" ||
    email.includes("guest") ||
    email.includes("anonymous") ||
    email.startsWith("temp_") ||
    client.name === "Guest User"
  );
}
