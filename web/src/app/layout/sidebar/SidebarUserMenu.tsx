import { useState } from "react";
import { LogOut, Palette, User as UserIcon } from "lucide-react";
import { useAppSelector } from "@/lib/store";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/ui/dropdown-menu";
import { ProfileDialog } from "../profile/ProfileDialog";
import { UserIdentity } from "../profile/UserIdentity";
import { useSignOutAction } from "../profile/useSignOutAction";
import { ThemeSubmenu } from "../theme/ThemeSubmenu";

export function SidebarUserMenu({ collapsed }: { collapsed: boolean }) {
  const user = useAppSelector((state) => state.auth.user);
  const signedIn = useAppSelector((state) => state.auth.isAuthenticated);
  const [profileOpen, setProfileOpen] = useState(false);
  const signOut = useSignOutAction();
  if (!signedIn || !user) return null;
  return (
    <>
      <DropdownMenu>
        <DropdownMenuTrigger className="flex w-full items-center rounded-md p-1 hover:bg-accent">
          <span className="sr-only">User menu: </span>
          <UserIdentity user={user} fallback="letter" compact={collapsed} />
        </DropdownMenuTrigger>
        <DropdownMenuContent side="right" align="end">
          <DropdownMenuItem onSelect={() => setProfileOpen(true)}>
            <UserIcon className="size-4" aria-hidden /> Profile
          </DropdownMenuItem>
          <ThemeSubmenu icon={<Palette className="size-4" aria-hidden />} />
          <DropdownMenuSeparator />
          <DropdownMenuItem onSelect={() => void signOut.run()} disabled={signOut.busy}>
            <LogOut className="size-4" aria-hidden /> Log out
          </DropdownMenuItem>
        </DropdownMenuContent>
      </DropdownMenu>
      <ProfileDialog open={profileOpen} onOpenChange={setProfileOpen} />
    </>
  );
}
