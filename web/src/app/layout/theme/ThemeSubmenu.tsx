import type { ReactNode } from "react";
import { DropdownMenuSub, DropdownMenuSubContent, DropdownMenuSubTrigger } from "@/components/ui/dropdown-menu";
import { ThemeControl } from "./ThemeControl";

/** The "Theme" entry of the user menus. */
export function ThemeSubmenu({ icon }: { icon?: ReactNode }) {
  return (
    <DropdownMenuSub>
      <DropdownMenuSubTrigger>{icon} Theme</DropdownMenuSubTrigger>
      <DropdownMenuSubContent>
        <ThemeControl />
      </DropdownMenuSubContent>
    </DropdownMenuSub>
  );
}
