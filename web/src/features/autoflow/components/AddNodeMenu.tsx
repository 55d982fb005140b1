import type { ReactNode } from "react";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/ui/menu";
import { ADDABLE_TYPES, NODE_TYPES, type AddableNodeType } from "../flowModel";

/** The "+" menu of an edge or connector: one item per node type that can be added. */
export function AddNodeMenu({ trigger, onChoose }: { trigger: ReactNode; onChoose: (type: AddableNodeType) => void }) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>{trigger}</DropdownMenuTrigger>
      <DropdownMenuContent>
        {ADDABLE_TYPES.map((type) => (
          <DropdownMenuItem key={type} onSelect={() => onChoose(type)}>
            {NODE_TYPES[type].label}
          </DropdownMenuItem>
        ))}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
