import { useCallback, useEffect, useRef, useState, type ReactNode } from "react";
import { useNavigate } from "@tanstack/react-router";
import { toast } from "sonner";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { DetailField, DetailsHeader } from "@/components/ui/details";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { usePermissions } from "@/lib/session/usePermissions";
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

  return (
    <div className="flex flex-col gap-4 p-4">
      <DetailsHeader title={member.name} badge={<Badge>{badge}</Badge>} />
      <Tabs value={shown} onValueChange={(value) => onTabChange(value as MemberTab)}>
        <TabsList>
          <TabsTrigger value="info" tight={narrow}>
            User Info
          </TabsTrigger>
          {canManageRoles && (
            <TabsTrigger value="roles" tight={narrow}>
              Roles & Permissions
            </TabsTrigger>
          )}
          {surveys && (
            <TabsTrigger value="surveys" tight={narrow}>
              Surveys
            </TabsTrigger>
          )}
        </TabsList>
        <TabsContent value="info">
          <Card>
            <CardHeader>
              <CardTitle>Profile Information</CardTitle>
              <CardDescription>View detailed information about this member</CardDescription>
            </CardHeader>
            <CardContent>
              <dl className="grid gap-2">
                <DetailField label="Name">{member.name}</DetailField>
                <DetailField label="Email">{member.email}</DetailField>
                {member.company && <DetailField label="Company">{member.company}</DetailField>}
                <DetailField label="Joined">{joinedText(member.join_date)}</DetailField>
                <DetailField label="Role">
                  <Badge>{badge}</Badge>
                </DetailField>
              </dl>
            </CardContent>
          </Card>
        </TabsContent>
        {canManageRoles && (
          <TabsContent value="roles">
            <MemberRoleEditor member={member} onSaved={() => void load()} />
          </TabsContent>
        )}
        {surveys && <TabsContent value="surveys">{surveys({ userId: member.id })}</TabsContent>}
      </Tabs>
    </div>
  );
}
