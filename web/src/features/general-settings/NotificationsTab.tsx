import { useState } from "react";
import { NotificationsTable, notificationApi, SendNotificationDialog } from "@/features/notifications";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { TemplatesPanel } from "./TemplatesPanel";

const HISTORY_FILTERS = ["title", "search", "type", "priority", "created_from", "created_to"];

async function fetchGlobal(query: Record<string, unknown>) {
  const filters = Object.fromEntries(HISTORY_FILTERS.filter((key) => query[key]).map((key) => [key, String(query[key])]));
  const answer = await notificationApi.getGlobalNotifications({
    page: Number(query.page ?? 1),
    page_size: Number(query.page_size ?? 10),
    sort_by: typeof query.sort_by === "string" ? query.sort_by : undefined,
    sort_order: typeof query.sort_order === "string" ? query.sort_order : undefined,
    ...filters,
  });
  return { items: answer.items, total: answer.total, total_pages: answer.total_pages };
}

export function NotificationsTab({ availableWidth }: { availableWidth: number }) {
  const [sending, setSending] = useState(false);
  const [reloads, setReloads] = useState(0);
  return (
    <Tabs defaultValue="history">
      <TabsList>
        <TabsTrigger value="history">History</TabsTrigger>
        <TabsTrigger value="templates">Templates</TabsTrigger>
      </TabsList>
      <TabsContent value="history">
        <NotificationsTable
          key={reloads}
          availableWidth={availableWidth}
          fetchNotifications={fetchGlobal}
          title="Global Notifications"
          onSend={() => setSending(true)}
          sendButtonText="Send Global Notification"
        />
        {sending && (
          <SendNotificationDialog
            mode="global"
            open
            onOpenChange={(open) => !open && setSending(false)}
            onClose={() => setSending(false)}
            onSuccess={() => setReloads((count) => count + 1)}
          />
        )}
      </TabsContent>
      <TabsContent value="templates">
        <TemplatesPanel narrow={availableWidth < 650} />
      </TabsContent>
    </Tabs>
  );
}
