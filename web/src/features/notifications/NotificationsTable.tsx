import { useState } from "react";
import { Send } from "lucide-react";
import { GenericListView } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { PageAnswer, TableColumn } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import type { SentNotification } from "./notificationApi";
import { NOTIFICATION_PRIORITIES, NOTIFICATION_TYPES, PriorityBadge, priorityLabel, TypeBadge, typeLabel } from "./notificationLooks";
import { NotificationDetailDialog } from "./NotificationDetailDialog";
import { ageText } from "./relativeTime";
import { toNotification, type AppNotification } from "./types";

export { SendNotificationDialog } from "./SendNotificationDialog";

export type NotificationsFetch = (query: Record<string, unknown>) => Promise<PageAnswer<SentNotification>>;

interface Props {
  availableWidth: number;
  fetchNotifications: NotificationsFetch;
  title?: string;
  onSend?: () => void;
  sendButtonText?: string;
}

/** The title cut to fit narrow lists. */
export function cutTitle(title: string, width: number): string {
  const limit = width < 400 ? 35 : width < 500 ? 45 : 60;
  return title.length > limit ? `${title.slice(0, limit)}...` : title;
}

const columns: TableColumn<SentNotification>[] = [
  {
    key: "title",
    header: "Title",
    width: "35%",
    sortable: true,
    filterable: true,
    filterType: "text",
    filterPlaceholder: "Search notifications...",
  },
  {
    key: "type",
    header: "Type",
    width: "18%",
    sortable: true,
    filterable: true,
    filterType: "select",
    filterOptions: NOTIFICATION_TYPES.map((type) => ({ value: type, label: typeLabel(type) })),
    align: "center",
    render: (row) => <TypeBadge type={row.type} />,
  },
  {
    key: "priority",
    header: "Priority",
    width: "15%",
    sortable: true,
    filterable: true,
    filterType: "select",
    filterOptions: NOTIFICATION_PRIORITIES.map((priority) => ({ value: priority, label: priorityLabel(priority) })),
    align: "center",
    render: (row) => <PriorityBadge priority={row.priority} />,
  },
  { key: "recipient_count", header: "Users", width: "12%", sortable: true, align: "right" },
  {
    key: "created",
    header: "Created",
    width: "20%",
    sortable: true,
    filterable: true,
    filterType: "dateRange",
    align: "right",
    render: (row) => ageText(new Date(row.created)),
  },
];

const asShown = (row: SentNotification): AppNotification => ({ ...toNotification({ ...row, is_read: true }) });

/** The table of sent notifications; a searchable list below 768 pixels. */
export function NotificationsTable({
  availableWidth,
  fetchNotifications,
  title = "Notifications",
  onSend,
  sendButtonText = "Send Notification",
}: Props) {
  const [selected, setSelected] = useState<AppNotification | null>(null);
  const [search, setSearch] = useState("");
  const appliedSearch = useDebouncedValue(search, 300);
  const [page, setPage] = useState(1);

  const open = (row: SentNotification) => setSelected(asShown(row));
  const detail = (
    <NotificationDetailDialog notification={selected} open={selected !== null} onOpenChange={(next) => !next && setSelected(null)} />
  );

  if (availableWidth >= 768) {
    return (
      <>
        <GenericTableView
          title={title}
          columns={columns}
          keyField="id"
          fetchItems={(query) => fetchNotifications(query)}
          onItemSelect={open}
          itemsPerPageOptions={[10, 20, 50]}
          initialPageSize={10}
          defaultSortKey="created"
          defaultSortOrder="desc"
          headerActions={
            onSend && (
              <Button size="sm" onClick={onSend}>
                <Send aria-hidden /> {sendButtonText}
              </Button>
            )
          }
        />
        {detail}
      </>
    );
  }
  return (
    <div className="flex flex-col gap-3">
      <div className="flex gap-2">
        <Input placeholder="Search notifications..." value={search} onChange={(event) => setSearch(event.target.value)} />
        {onSend && (
          <Button size="sm" onClick={onSend}>
            <Send aria-hidden /> Send
          </Button>
        )}
      </div>
      <GenericListView
        query={appliedSearch}
        keyField="id"
        itemsPerPage={10}
        currentPage={page}
        onPageChange={setPage}
        noItemsMessage="No notifications found"
        fetchItems={({ page: pageNumber, pageSize }) =>
          // The search goes as the table's filters do, a key of its own, so one fetch call serves both.
          fetchNotifications({ page: pageNumber, page_size: pageSize, ...(appliedSearch ? { search: appliedSearch } : {}) })
        }
        onItemSelect={open}
        renderItem={(row) => (
          <div className="flex flex-col gap-1">
            <div className="flex justify-between gap-2">
              <span className="font-medium">{cutTitle(row.title, availableWidth)}</span>
              <span className="shrink-0 text-xs text-muted-foreground">{ageText(new Date(row.created))}</span>
            </div>
            <div className="flex items-center gap-2 text-xs">
              <TypeBadge type={row.type} size="sm" />
              <PriorityBadge priority={row.priority} size="sm" />
              <span className="text-muted-foreground">{row.recipient_count} users</span>
            </div>
          </div>
        )}
      />
      {detail}
    </div>
  );
}
