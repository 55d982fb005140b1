import { selectIsChatServiceAvailable } from "@/features/app-settings";
import { useAppSelector } from "@/lib/store";
import { Button, type ButtonProps } from "@/components/ui/button";
import { Tooltip } from "@/components/ui/tooltip";
import type { StartChatFlow } from "./useStartChat";

/** The customer's "Chat with us"; without an agent it says so. */
export function ChatWithUsButton({
  flow,
  size = "sm",
  startingText = "Starting...",
}: {
  flow: StartChatFlow;
  size?: ButtonProps["size"];
  startingText?: string;
}) {
  const available = useAppSelector(selectIsChatServiceAvailable);
  if (!available) {
    return (
      <Tooltip label="No support agents are currently available" side="bottom">
        <span>
          <Button size={size} disabled>
            No agents available
          </Button>
        </span>
      </Tooltip>
    );
  }
  return (
    <Button size={size} onClick={flow.start} disabled={flow.starting}>
      {flow.starting ? startingText : "Chat with us"}
    </Button>
  );
}
