import { useCallback, useEffect, useState, type ReactNode } from "react";
import { useNavigate } from "@tanstack/react-router";
import { Pencil } from "lucide-react";
import { toast } from "sonner";
import { joinedText } from "@/features/members";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";
import { DetailField, DetailsHeader } from "@/components/ui/details";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { httpStatus } from "@/lib/api/conventions";
import { usePermissions } from "@/lib/session/usePermissions";
import { clientApi } from "./clientApi";
import { clientRoleBadge } from "./clientRoles";
import { ClientTicketsTab } from "./ClientTicketsTab";
import { EditUserDialog } from "./EditUserDialog";
import type { ClientDetails } from "./types";

export type ClientTab = "info" | "tickets" | "surveys";

export interface ClientDetailsPageProps {
  clientId: string;
  tab: string | undefined;
  onTabChange: (tab: ClientTab) => void;
  /** The client's survey responses; the Surveys tab shows only when given. */
  surveys?: (scope: { email: string }) => ReactNode;
}

export function ClientDetailsPage({ clientId, tab, onTabChange, surveys }: ClientDetailsPageProps) {
  const navigate = useNavigate();
  const { hasAnyPermission } = usePermissions();
  const narrow = useAvailableWidth().availableWidth < 650;
  const [client, setClient] = useState<ClientDetails | null>(null);
  const [editing, setEditing] = useState(false);

  const loadFirst = useCallback(async () => {
    try {
      setClient(await clientApi.get(clientId));
    } catch (error) {
      console.error("Error fetching client:", error);
      toast.error("Failed to load client information");
      void navigate({ to: "/dashboard/admin/clients" });
    }
  }, [clientId, navigate]);

  useEffect(() => {
    void loadFirst();
  }, [loadFirst]);

  const reloadAfterEdit = async () => {
    try {
      setClient(await clientApi.get(clientId));
      toast.success("Client information updated successfully");
    } catch (error) {
      if (httpStatus(error) === 404) window.history.back();
      else toast.error("Failed to refresh client information");
    }
  };

  if (!client) {
    return (
      <div className="flex justify-center p-10">
        <Spinner />
      </div>
    );
  }
  const showSurveys = surveys !== undefined && hasAnyPermission(["surveys_view_responses", "surveys_manage"]);
  const shown: ClientTab = tab === "tickets" ? "tickets" : tab === "surveys" && showSurveys ? "surveys" : "info";
  const badge = <Badge>{clientRoleBadge(client.role)}</Badge>;

  return (
    <div className="flex flex-col gap-4 p-4">
      <DetailsHeader title={client.name} badge={badge} />
      <Tabs value={shown} onValueChange={(value) => onTabChange(value as ClientTab)}>
        <TabsList>
          <TabsTrigger value="info" tight={narrow}>
            User Info
          </TabsTrigger>
          <TabsTrigger value="tickets" tight={narrow}>
            Tickets
          </TabsTrigger>
          {showSurveys && (
            <TabsTrigger value="surveys" tight={narrow}>
              Surveys
            </TabsTrigger>
          )}
        </TabsList>
        <TabsContent value="info">
          <Card>
            <CardHeader className="flex flex-row items-start justify-between">
              <div>
                <CardTitle>Profile Information</CardTitle>
                <CardDescription>View detailed information about this client</CardDescription>
              </div>
              <Button variant="outline" onClick={() => setEditing(true)}>
                <Pencil />
                Edit
              </Button>
            </CardHeader>
            <CardContent>
              <dl className="grid gap-2">
                <DetailField label="Name">{client.name}</DetailField>
                <DetailField label="Email">{client.email}</DetailField>
                <DetailField label="Company">{client.company}</DetailField>
                <DetailField label="Joined">{joinedText(client.join_date)}</DetailField>
                <DetailField label="Role">{badge}</DetailField>
              </dl>
            </CardContent>
          </Card>
        </TabsContent>
        <TabsContent value="tickets">
          <ClientTicketsTab clientId={clientId} narrow={narrow} />
        </TabsContent>
        {showSurveys && <TabsContent value="surveys">{surveys({ email: client.email })}</TabsContent>}
      </Tabs>
      <EditUserDialog
        client={client}
        open={editing}
        onOpenChange={setEditing}
        onEdited={() => void reloadAfterEdit()}
        onDeleted={() => window.history.back()}
      />
    </div>
  );
}
