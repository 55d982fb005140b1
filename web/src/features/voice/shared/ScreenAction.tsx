import type { LucideIcon } from "lucide-react";
import { Button } from "@/components/ui/button";

/** A list screen's main button, over its table or in its narrow header. */
export function ScreenAction({ icon: Icon, text, onClick }: { icon: LucideIcon; text: string; onClick: () => void }) {
  return (
    <Button size="sm" onClick={onClick}>
      <Icon aria-hidden /> {text}
    </Button>
  );
}
