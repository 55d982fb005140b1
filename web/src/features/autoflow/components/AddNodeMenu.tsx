import { DropdownMenuItem } from "@/components/ui/dropdown-menu";
import { ADDABLE_TYPES, NODE_TYPES, type AddableNodeType } from "../flowModel";
import { MenuOnDemand, type MenuTrigger } from "./MenuOnDemand";

/** The "+" menu of an edge or connector: one item per node type that can be added. */
export function AddNodeMenu({
  trigger,
  onChoose,
}: {
  trigger: (opened: boolean) => MenuTrigger;
  onChoose: (type: AddableNodeType) => void;
}) {
  return (
    <MenuOnDemand trigger={trigger}>
      {ADDABLE_TYPES.map((type) => (
        <DropdownMenuItem key={type} onSelect={() => onChoose(type)}>
          {NODE_TYPES[type].label}
        </DropdownMenuItem>
      ))}
    </MenuOnDemand>
  );
}
