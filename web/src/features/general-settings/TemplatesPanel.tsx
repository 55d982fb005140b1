import { useCallback, useState } from "react";
import { HoverCard } from "radix-ui";
import { Pencil, Plus, Send, Trash2 } from "lucide-react";
import { toast } from "sonner";
import { notificationApi, SendNotificationDialog } from "@/features/notifications";
import { GenericListView, type ListQuery } from "@/components/data/GenericListView";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { PageAnswer, TableColumn, TableQuery } from "@/components/data/tableTypes";
import { AlertDialog, AlertDialogCancel, AlertDialogContent, AlertDialogDescription, AlertDialogTitle } from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Badge } from "@/components/ui/badge";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import { TemplateDialog, type Template } from "./TemplateDialog";

const capital = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);
const options = (values: string[]) => values.map((value) => ({ value, label: capital(value) }));

async function fetchTemplates(query: {
  page: number;
  page_size: number;
  name?: string;
  type?: string;
  priority?: string;
  sort_by?: string;
  sort_order?: "asc" | "desc";
}): Promise<PageAnswer<Template>> {
  try {
    const answer = await notificationApi.getNotificationTemplates({
      page: query.page,
      pageSize: query.page_size,
      search: query.name || undefined,
      type: query.type || undefined,
      priority: query.priority || undefined,
      sortBy: query.sort_by,
      sortOrder: query.sort_order,
    });
    return { items: answer.templates ?? [], total: answer.total ?? 0, total_pages: answer.totalPages ?? 0 };
  } catch (error) {
    console.error("Error fetching templates:", error);
    toast.error("Failed to load notification templates");
    return { items: [], total: 0, total_pages: 0 };
  }
}

function NameWithCard({ template }: { template: Template }) {
  return (
    <HoverCard.Root openDelay={200}>
      <HoverCard.Trigger asChild>
        <span className="cursor-default font-medium underline decoration-dotted">{template.name}</span>
      </HoverCard.Trigger>
      <HoverCard.Portal>
        <HoverCard.Content className="z-50 w-80 space-y-2 rounded-md border bg-background p-3 text-sm shadow-md" sideOffset={4}>
          <div className="flex items-center gap-2">
            <span className="font-semibold">{template.name}</span>
            <Badge>{capital(template.type)}</Badge>
            <Badge>{capital(template.priority)}</Badge>
          </div>
          <p className="text-xs font-medium text-muted-foreground">Title</p>
          <p>{template.title}</p>
          <p className="text-xs font-medium text-muted-foreground">Message</p>
          <p className="whitespace-pre-wrap">{template.message}</p>
          {typeof template.created_by === "string" && (
            <p className="text-xs text-muted-foreground">
              Created by {template.created_by}
              {typeof template.created === "string" ? ` on ${new Date(template.created).toLocaleDateString()}` : ""}
            </p>
          )}
        </HoverCard.Content>
      </HoverCard.Portal>
    </HoverCard.Root>
  );
}

interface Actions {
  onUse: (template: Template) => void;
  onEdit: (template: Template) => void;
  onDelete: (template: Template) => void;
}

function ActionButtons({ template, onUse, onEdit, onDelete }: Actions & { template: Template }) {
  return (
    <div className="flex justify-end gap-1">
      <Button size="icon" variant="ghost" aria-label="Use template" title="Use template" onClick={() => onUse(template)}>
        <Send className="size-4" />
      </Button>
      <Button size="icon" variant="ghost" aria-label="Edit template" title="Edit template" onClick={() => onEdit(template)}>
        <Pencil className="size-4" />
      </Button>
      <Button size="icon" variant="ghost" aria-label="Delete template" title="Delete template" onClick={() => onDelete(template)}>
        <Trash2 className="size-4" />
      </Button>
    </div>
  );
}

const templateColumns = (actions: Actions): TableColumn<Template>[] => [
  {
    key: "name",
    header: "Name",
    width: "40%",
    sortable: true,
    filterable: true,
    filterPlaceholder: "Search name",
    render: (row) => <NameWithCard template={row} />,
  },
  {
    key: "type",
    header: "Type",
    width: "20%",
    sortable: true,
    filterable: true,
    filterType: "select",
    filterOptions: options(["info", "success", "warning", "error", "system"]),
    render: (row) => <Badge>{capital(row.type)}</Badge>,
  },
  {
    key: "priority",
    header: "Priority",
    width: "15%",
    sortable: true,
    filterable: true,
    filterType: "select",
    filterOptions: options(["low", "normal", "high", "urgent"]),
    render: (row) => <Badge>{capital(row.priority)}</Badge>,
  },
  { key: "actions", header: "Actions", width: "25%", align: "right", render: (row) => <ActionButtons template={row} {...actions} /> },
];

export function TemplatesPanel({ narrow }: { narrow: boolean }) {
  const [editing, setEditing] = useState<Template | "new" | null>(null);
  const [using, setUsing] = useState<Template | null>(null);
  const [deleting, setDeleting] = useState<Template | null>(null);
  const [reloads, setReloads] = useState(0);
  const [search, setSearch] = useState("");
  const [listPage, setListPage] = useState(1);
  const reload = () => setReloads((count) => count + 1);
  const actions: Actions = { onUse: setUsing, onEdit: setEditing, onDelete: setDeleting };

  const settledSearch = useDebouncedValue(search, 300);

  const fetchList = useCallback(
    ({ page, pageSize }: ListQuery) =>
      fetchTemplates({ page, page_size: pageSize, name: settledSearch, sort_by: "name", sort_order: "asc" }),
    [settledSearch],
  );

  const remove = async (template: Template) => {
    try {
      const answer = (await notificationApi.deleteNotificationTemplate(template.id)) as { success?: boolean; message?: string };
      if (answer.success) {
        toast.success(answer.message);
        setDeleting(null);
        reload();
      } else toast.error(answer.message);
    } catch {
      toast.error("Failed to delete template");
    }
  };

  return (
    <div className="space-y-3">
      {narrow ? (
        <>
          <div className="flex gap-2">
            <Input placeholder="Search templates..." value={search} onChange={(event) => setSearch(event.target.value)} />
            <Button size="icon" aria-label="Create Template" onClick={() => setEditing("new")}>
              <Plus className="size-4" />
            </Button>
          </div>
          <GenericListView
            query={settledSearch}
            refreshTrigger={reloads}
            title="Templates"
            fetchItems={fetchList}
            keyField="id"
            itemsPerPage={10}
            currentPage={listPage}
            onPageChange={setListPage}
            renderItem={(template) => (
              <div className="flex items-center justify-between gap-2 p-3">
                <div className="space-y-1">
                  <NameWithCard template={template} />
                  <div className="flex gap-1">
                    <Badge>{capital(template.type)}</Badge>
                    <Badge>{capital(template.priority)}</Badge>
                  </div>
                </div>
                <ActionButtons template={template} {...actions} />
              </div>
            )}
          />
        </>
      ) : (
        <GenericTableView
          title="Notification Templates"
          columns={templateColumns(actions)}
          fetchItems={(query: TableQuery) => fetchTemplates(query as Parameters<typeof fetchTemplates>[0])}
          keyField="id"
          defaultSortKey="name"
          defaultSortOrder="asc"
          initialPageSize={10}
          refreshTrigger={reloads}
          headerActions={
            <Button size="sm" onClick={() => setEditing("new")}>
              <Plus className="size-4" /> Create Template
            </Button>
          }
        />
      )}
      {editing && <TemplateDialog template={editing === "new" ? null : editing} onClose={() => setEditing(null)} onSaved={reload} />}
      {using && (
        <SendNotificationDialog
          mode="global"
          open
          template={using}
          onOpenChange={(open) => !open && setUsing(null)}
          onClose={() => setUsing(null)}
        />
      )}
      <AlertDialog open={deleting !== null} onOpenChange={(open) => !open && setDeleting(null)}>
        <AlertDialogContent>
          <AlertDialogTitle className="text-lg font-semibold">Delete Notification Template</AlertDialogTitle>
          <AlertDialogDescription className="text-sm text-muted-foreground">
            Are you sure you want to delete the template "{deleting?.name}"? This action cannot be undone.
          </AlertDialogDescription>
          <div className="flex justify-end gap-2">
            <AlertDialogCancel>Cancel</AlertDialogCancel>
            <Button variant="destructive" onClick={() => deleting && void remove(deleting)}>
              Delete Template
            </Button>
          </div>
        </AlertDialogContent>
      </AlertDialog>
    </div>
  );
}
