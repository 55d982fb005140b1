import { useCallback, useEffect, useState, type ReactNode } from "react";
import { useNavigate } from "@tanstack/react-router";
import { ArrowLeft, Pencil } from "lucide-react";
import { Tabs } from "radix-ui";
import { toast } from "sonner";
import { joinedText } from "@/features/members";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Badge, Spinner } from "@/components/ui/misc";
import { httpStatus } from "@/lib/api/conventions";
import { usePermissions } from "@/lib/session/usePermissions";
import { cn } from "@/lib/utils";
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

function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="grid grid-cols-[8rem_1fr] gap-2 text-sm">
      <dt className="text-muted-foreground">{label}</dt>
      <dd>{children}</dd>
    </div>
  );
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
  const trigger = cn("rounded-md px-3 py-1.5 text-sm data-[state=active]:bg-background data-[state=active]:shadow", narrow && "px-2 py-1");
  const badge = <Badge>{clientRoleBadge(client.role)}</Badge>;

  return (
    <div className="flex flex-col gap-4 p-4">
      <header className="flex items-center gap-3">
        <Button size="icon" variant="ghost" aria-label="Back" onClick={() => window.history.back()}>
          <ArrowLeft />
        </Button>
        <h1 className="text-2xl font-semibold">{client.name}</h1>
        {badge}
      </header>
      <Tabs.Root value={shown} onValueChange={(value) => onTabChange(value as ClientTab)}>
        <Tabs.List className="inline-flex gap-1 rounded-lg bg-muted p-1">
          <Tabs.Trigger value="info" className={trigger}>
            User Info
          </Tabs.Trigger>
          <Tabs.Trigger value="tickets" className={trigger}>
            Tickets
          </Tabs.Trigger>
          {showSurveys && (
            <Tabs.Trigger value="surveys" className={trigger}>
              Surveys
            </Tabs.Trigger>
          )}
        </Tabs.List>
        <Tabs.Content value="info" className="pt-4">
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
                <Field label="Name">{client.name}</Field>
                <Field label="Email">{client.email}</Field>
                <Field label="Company">{client.company}</Field>
                <Field label="Joined">{joinedText(client.join_date)}</Field>
                <Field label="Role">{badge}</Field>
              </dl>
            </CardContent>
          </Card>
        </Tabs.Content>
        <Tabs.Content value="tickets" className="pt-4">
          <ClientTicketsTab clientId={clientId} narrow={narrow} />
        </Tabs.Content>
        {showSurveys && (
          <Tabs.Content value="surveys" className="pt-4">
            {surveys({ email: client.email })}
          </Tabs.Content>
        )}
      </Tabs.Root>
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
