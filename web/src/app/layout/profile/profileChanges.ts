import type { ProfileChanges } from "@/features/auth";
import type { User } from "@/lib/session/types";

export interface ProfileForm {
  first_name: string;
  last_name: string;
  phone_number: string;
}

export type ProfileDecision = { kind: "invalid-phone" } | { kind: "nothing"; message: string } | { kind: "save"; changes: ProfileChanges };

/** Which fields to send, or why nothing is sent. */
export function decideProfileSave(user: User, form: ProfileForm): ProfileDecision {
  const changes: ProfileChanges = {};
  if (form.first_name !== (user.first_name ?? "")) changes.first_name = form.first_name;
  if (form.last_name !== (user.last_name ?? "")) changes.last_name = form.last_name;
  const phoneChanged = form.phone_number !== (user.phone_number ?? "").replace(/\D/g, "");
  if (phoneChanged && form.phone_number !== "" && form.phone_number.length !== 10) return { kind: "invalid-phone" };
  const guest = user.role === "GUEST";
  if (phoneChanged && !guest) changes.phone_number = form.phone_number;
  if (Object.keys(changes).length > 0) return { kind: "save", changes };
  return { kind: "nothing", message: guest && phoneChanged ? "No applicable changes were made." : "No changes were made." };
}
