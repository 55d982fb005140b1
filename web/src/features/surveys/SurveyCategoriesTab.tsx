import { useCallback, useState } from "react";
import { format } from "date-fns";
import { useNavigate } from "@tanstack/react-router";
import { toast } from "sonner";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { pageLocally } from "./clientPaging";
import { CategoryInUseError } from "./CategoryInUseError";
import { CategoryInUseDescription } from "./CategoryInUseToast";
import { CategoryNameDialog } from "./CreateCategoryDialog";
import { surveyService } from "./surveyService";
import type { SurveyCategory } from "./surveyTypes";

const IN_USE_TOAST_MS = 15_000;
const messageOr = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

export function SurveyCategoriesTab() {
  const navigate = useNavigate();
  const [refresh, setRefresh] = useState(0);
  const [creating, setCreating] = useState(false);
  const [renaming, setRenaming] = useState<SurveyCategory | null>(null);
  const reload = () => setRefresh((count) => count + 1);
  const fetchItems = useCallback(
    async (query: TableQuery) => pageLocally(await surveyService.getCategories({ include_inactive: true }), query),
    [],
  );

  async function create(name: string) {
    try {
      await surveyService.createCategory(name);
      toast.success(`Created category "${name}"`);
      setCreating(false);
      reload();
    } catch (error) {
      toast.error(messageOr(error, "Failed to create category"));
    }
  }

  async function rename(name: string) {
    if (!renaming) return;
    try {
      await surveyService.updateCategory(renaming.id, { name });
      toast.success(`Renamed to "${name}". Historical responses updated.`);
      setRenaming(null);
      reload();
    } catch (error) {
      toast.error(messageOr(error, "Failed to rename category"));
    }
  }

  async function toggle(category: SurveyCategory) {
    try {
      if (category.is_active) await surveyService.deleteCategory(category.id);
      else await surveyService.restoreCategory(category.id);
      toast.success(`Category "${category.name}" ${category.is_active ? "deactivated" : "restored"}`);
      reload();
    } catch (error) {
      if (error instanceof CategoryInUseError) {
        const open = (slug: string) =>
          void navigate({ to: "/dashboard/admin/settings/surveys/$surveySlug/edit", params: { surveySlug: slug } } as never);
        toast.error(`Cannot deactivate "${category.name}"`, {
          description: <CategoryInUseDescription error={error} onOpen={open} />,
          duration: IN_USE_TOAST_MS,
        });
        return;
      }
      toast.error(messageOr(error, category.is_active ? "Failed to deactivate category" : "Failed to restore category"));
    }
  }

  const columns: TableColumn<SurveyCategory>[] = [
    { key: "name", header: "Name", width: "50%", sortable: true, filterable: true, filterPlaceholder: "Search categories..." },
    { key: "status", header: "Status", width: "15%", render: (row) => (row.is_active ? "Active" : "Inactive") },
    {
      key: "created_at",
      header: "Created",
      width: "20%",
      sortable: true,
      hideOnMobile: true,
      render: (row) => (row.created_at ? format(new Date(row.created_at), "MMM d, yyyy") : ""),
    },
    {
      key: "actions",
      header: "",
      align: "right",
      render: (row) => (
        <span className="inline-flex gap-1" onClick={(event) => event.stopPropagation()}>
          <Button variant="ghost" size="sm" aria-label={`Rename ${row.name}`} onClick={() => setRenaming(row)}>
            Rename
          </Button>
          <Button
            variant="ghost"
            size="sm"
            aria-label={`${row.is_active ? "Deactivate" : "Restore"} ${row.name}`}
            onClick={() => void toggle(row)}
          >
            {row.is_active ? "Deactivate" : "Restore"}
          </Button>
        </span>
      ),
    },
  ];

  return (
    <>
      <GenericTableView
        title="Categories"
        columns={columns}
        fetchItems={fetchItems}
        keyField="id"
        defaultSortKey="name"
        defaultSortOrder="asc"
        refreshTrigger={refresh}
        headerActionsPosition="right"
        headerActions={<Button onClick={() => setCreating(true)}>Create Category</Button>}
      />
      <CategoryNameDialog open={creating} title="Create category" confirmLabel="Create" onOpenChange={setCreating} onSave={create} />
      <CategoryNameDialog
        key={renaming?.id}
        open={renaming !== null}
        title="Rename category"
        description="Renaming will update this category's name on all historical survey responses. Aggregate reports will reflect the new name for all past data."
        confirmLabel="Save"
        currentName={renaming?.name}
        onOpenChange={(open) => !open && setRenaming(null)}
        onSave={rename}
      />
    </>
  );
}
