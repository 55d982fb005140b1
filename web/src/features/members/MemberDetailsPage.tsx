import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import { useNavigate } from "@tanstack/react-router";
import { ArrowLeft } from "lucide-react";
import { Tabs } from "radix-ui";
import { toast } from "sonner";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Badge, Spinner } from "@/components/ui/misc";
import { usePermissions } from "@/lib/session/usePermissions";
import { cn } from "@/lib/utils";
import { joinedText } from "./joinedText";
import { memberApi } from "./memberApi";
import { MemberRoleEditor } from "./MemberRoleEditor";
import { memberRoleBadge } from "./memberRoles";
import type { MemberDetails } from "./types";

export type MemberTab = "info" | "roles" | "surveys";

export interface MemberDetailsPageProps {
  memberId: string;
  tab: string | undefined;
  onTabChange: (tab: MemberTab) => void;
  /** The member's survey responses; the Surveys tab shows only when given. */
  surveys?: (scope: { userId: number }) => ReactNode;
}

function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="grid grid-cols-[8rem_1fr] gap-2 text-sm">
      <dt className="text-muted-foreground">{label}</dt>
      <dd>{children}</dd>
    </div>
  );
}

export function MemberDetailsPage({ memberId, tab, onTabChange, surveys }: MemberDetailsPageProps) {
  const navigate = useNavigate();
  const canManageRoles = usePermissions().hasPermission("members_manage_roles_and_permissions");
  const narrow = useAvailableWidth().availableWidth < 650;
  const [member, setMember] = useState<MemberDetails | null>(null);
  const loadedOnce = useRef(false);

  const load = useCallback(async () => {
    try {
      setMember(await memberApi.get(memberId));
      loadedOnce.current = true;
    } catch (error) {
      console.error("Error fetching member:", error);
      toast.error("Failed to load member information");
      if (!loadedOnce.current) void navigate({ to: "/dashboard/admin/members" });
    }
  }, [memberId, navigate]);

  useEffect(() => {
    void load();
  }, [load]);

  if (!member) {
    return (
      <div className="flex justify-center p-10">
        <Spinner />
      </div>
    );
  }
  const shown: MemberTab = tab === "roles" && canManageRoles ? "roles" : tab === "surveys" && surveys ? "surveys" : "info";
  const badge = memberRoleBadge(member.role, member.custom_role);
  const trigger = cn("rounded-md px-3 py-1.5 text-sm data-[state=active]:bg-background data-[state=active]:shadow", narrow && "px-2 py-1");

  return (
    <div className="flex flex-col gap-4 p-4">
      <header className="flex items-center gap-3">
        <Button size="icon" variant="ghost" aria-label="Back" onClick={() => window.history.back()}>
          <ArrowLeft />
        </Button>
        <h1 className="text-2xl font-semibold">{member.name}</h1>
        <Badge>{badge}</Badge>
      </header>
      <Tabs.Root value={shown} onValueChange={(value) => onTabChange(value as MemberTab)}>
        <Tabs.List className="inline-flex gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="info" className={trigger}>
            User Info
          </Tabs.Trigger>
          {canManageRoles && (
            <Tabs.Trigger value="roles" className={trigger}>
              Roles & Permissions
            </Tabs.Trigger>
          )}
          {surveys && (
            <Tabs.Trigger value="surveys" className={trigger}>
              Surveys
            </Tabs.Trigger>
          )}
        </Tabs.List>
        <Tabs.Content value="info" className="pt-4">
          <Card>
            <CardHeader>
              <CardTitle>Profile Information</CardTitle>
              <CardDescription>View detailed information about this member</CardDescription>
            </CardHeader>
            <CardContent>
              <dl className="grid gap-2">
                <Field label="Name">{member.name}</Field>
                <Field label="Email">{member.email}</Field>
                {member.company && <Field label="Company">{member.company}</Field>}
                <Field label="Joined">{joinedText(member.join_date)}</Field>
                <Field label="Role">
                  <Badge>{badge}</Badge>
                </Field>
              </dl>
            </CardContent>
          </Card>
        </Tabs.Content>
        {canManageRoles && (
          <Tabs.Content value="roles" className="pt-4">
            <MemberRoleEditor member={member} onSaved={() => void load()} />
          </Tabs.Content>
        )}
        {surveys && (
          <Tabs.Content value="surveys" className="pt-4">
            {surveys({ userId: member.id })}
          </Tabs.Content>
        )}
      </Tabs.Root>
    </div>
  );
}
