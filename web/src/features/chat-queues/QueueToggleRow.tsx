import { Check } from "lucide-react";
import { DropdownMenuItem } from "@/components/ui/dropdown-menu";
import { Spinner } from "@/components/ui/spinner";
import { cn } from "@/lib/utils";

interface Props {
  name: string;
  /** The line under the name: the phone queue's strategy or "chat queue". */
  kind?: string;
  signedIn: boolean;
  working: boolean;
  onToggle: () => void;
}

/** One queue of the availability menu, signing in or out on selection. */
export function QueueToggleRow({ name, kind, signedIn, working, onToggle }: Props) {
  return (
    <DropdownMenuItem
      disabled={working}
      onSelect={(event) => {
        event.preventDefault();
        onToggle();
      }}
      className="flex items-center gap-2"
    >
      {working ? (
        <Spinner className="size-4" />
      ) : (
        <Check aria-label={signedIn ? "Signed in" : undefined} className={cn("size-4", !signedIn && "invisible")} />
      )}
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="truncate">{name}</span>
        {kind && <span className="text-xs text-muted-foreground">{kind}</span>}
      </span>
      <span className="text-xs font-medium">{signedIn ? "Sign Out" : "Sign In"}</span>
    </DropdownMenuItem>
  );
}
