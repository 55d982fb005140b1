import { Tooltip } from "@/components/ui/tooltip";
import { Badge } from "@/components/ui/badge";
import type { ReleasedLicense } from "./types";

export interface SeatOutlook {
  active: boolean;
  released: ReleasedLicense | undefined;
  seatsAvailable: boolean;
}

/** What adding the user costs: nothing (active, released, free seat) or a new paid licence. */
export function needsNewLicense({ active, released, seatsAvailable }: SeatOutlook): boolean {
  return !active && !released && !seatsAvailable;
}

function badgeOf({ active, released, seatsAvailable }: SeatOutlook): [string, string, string] {
  if (active) return ["Active", "User has an active license", "border-green-600 text-green-700"];
  if (released) {
    const expires = new Date(released.expires_at);
    const when = Number.isNaN(expires.getTime()) ? "soon" : expires.toLocaleDateString();
    return ["Released License", `License expires ${when}`, "border-yellow-600 text-yellow-700"];
  }
  if (seatsAvailable) return ["Available", "Will use an available license", "border-blue-600 text-blue-700"];
  return ["New License", "Will create a new paid license", "border-orange-600 text-orange-700"];
}

export function LicenseBadge(outlook: SeatOutlook) {
  const [label, tip, colour] = badgeOf(outlook);
  return (
    <Tooltip label={tip} side="top">
      <Badge className={colour}>{label}</Badge>
    </Tooltip>
  );
}
