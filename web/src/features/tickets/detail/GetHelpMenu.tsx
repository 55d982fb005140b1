import { ChevronDown, Headset } from "lucide-react";
import { Button } from "@/components/ui/button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/ui/dropdown-menu";
import { Spinner } from "@/components/ui/spinner";
import { Tooltip } from "@/components/ui/tooltip";

interface Props {
  officeOpen: boolean;
  chatAvailable: boolean;
  schedulingAllowed: boolean;
  scheduling: boolean;
  onCallMe: () => void;
  onSchedule: () => void;
  onChat: () => void;
}

/** "Get Help" and its menu of contact options. */
export function GetHelpMenu({ officeOpen, chatAvailable, schedulingAllowed, scheduling, onCallMe, onSchedule, onChat }: Props) {
  const unavailable = !officeOpen && !chatAvailable;
  return (
    <div className="flex">
      <Tooltip label={unavailable ? "Contact options unavailable" : "Contact support"} side="bottom">
        <span>
          <Button
            size="sm"
            className="rounded-r-none"
            disabled={unavailable}
            onClick={officeOpen ? onCallMe : onChat}
            aria-label="Get Help"
          >
            <Headset aria-hidden />
            <span className="@max-3xl:hidden">Get Help</span>
          </Button>
        </span>
      </Tooltip>
      <DropdownMenu>
        <DropdownMenuTrigger asChild>
          <Button
            size="sm"
            className="rounded-l-none border-l border-primary-foreground/30 px-2"
            disabled={unavailable && !schedulingAllowed}
            aria-label="More contact options"
          >
            <ChevronDown aria-hidden />
          </Button>
        </DropdownMenuTrigger>
        <DropdownMenuContent align="end">
          <DropdownMenuItem disabled={!officeOpen} onSelect={onCallMe}>
            Call Me{!officeOpen && " (Closed)"}
          </DropdownMenuItem>
          {schedulingAllowed && (
            <DropdownMenuItem disabled={scheduling} onSelect={onSchedule}>
              {scheduling && <Spinner className="size-3" />} Schedule a Call
            </DropdownMenuItem>
          )}
          <DropdownMenuItem disabled={!chatAvailable} onSelect={onChat}>
            Live Chat{!chatAvailable && " (Unavailable)"}
          </DropdownMenuItem>
        </DropdownMenuContent>
      </DropdownMenu>
    </div>
  );
}
