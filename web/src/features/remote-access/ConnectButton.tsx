import { Loader2, Plug } from "lucide-react";
import { Button } from "@/components/ui/button";
import type { Computer } from "./types";
import type { RemoteComputersData } from "./useRemoteComputers";

export function ConnectButton({ computer, data }: { computer: Computer; data: RemoteComputersData }) {
  const assigned = data.isUserAssignedToComputer(computer);
  const busy = data.connectingComputers[computer.session_id] === true;
  return (
    <Button
      size="sm"
      disabled={!assigned || busy}
      title={assigned ? "Connect to this computer" : "You are not assigned to this computer"}
      onClick={() => void data.connectToComputer(computer.session_id)}
    >
      {busy ? <Loader2 className="animate-spin" /> : <Plug />}
      {busy ? "Connecting" : "Connect"}
    </Button>
  );
}
