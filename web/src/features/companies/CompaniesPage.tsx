import { useState } from "react";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { Download } from "lucide-react";
import { GenericTableView } from "@/components/data/GenericTableView";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Button } from "@/components/ui/button";
import { usePermissions } from "@/lib/session/usePermissions";
import { openExternalLink } from "@/lib/openExternalLink";
import type { Company } from "./api/companyTypes";
import { CompanyDetailsView, type DetailsSlots } from "./details/CompanyDetailsView";
import { CompaniesList } from "./list/CompaniesList";
import { companyColumns, type RowActions } from "./list/companyColumns";
import { fetchCompanies } from "./list/companyFetch";
import { NARROW_WIDTH } from "./list/companyLayout";
import { ImportCompanyDialog } from "./list/ImportCompanyDialog";
import { useCompanyListState } from "./list/useCompanyListState";
import { CompanyUsersDialog } from "./people/CompanyUsersDialog";
import { RemoteComputersDialog } from "./people/RemoteComputersDialog";
import { CompanySettingsDialog } from "./settings/CompanySettingsDialog";

const PAGE = "/dashboard/admin/companies";
type Dialog = "settings" | "devices" | "users" | null;

/** The companies directory, or one company's details when the address names it. */
export function CompaniesPage({ slots = {} }: { slots?: DetailsSlots }) {
  const search = useSearch({ strict: false }) as { companyId?: number };
  const navigate = useNavigate();
  const { availableWidth, windowWidth } = useAvailableWidth();
  const { hasPermission } = usePermissions();
  const state = useCompanyListState();
  const [chosen, setChosen] = useState<Company | null>(null);
  const [dialog, setDialog] = useState<Dialog>(null);
  const [importOpen, setImportOpen] = useState(false);

  const openCompany = (id: number) => void navigate({ to: PAGE, search: { companyId: id } as never });
  const openDialog = (kind: Dialog) => (company: Company) => {
    setChosen(company);
    setDialog(kind);
  };
  const closeDialog = () => setDialog(null);
  const actions: RowActions = {
    canEditSettings: hasPermission("companies_manage_settings") || hasPermission("companies_manage_remote_access"),
    openLink: (link) => void openExternalLink(link),
    openSettings: openDialog("settings"),
    openDevices: openDialog("devices"),
    openUsers: openDialog("users"),
  };

  const narrow = availableWidth < NARROW_WIDTH;
  const listState = {
    page: state.page,
    pageSize: state.pageSize,
    sortBy: state.sort.sortBy,
    sortOrder: state.sort.sortOrder,
    filters: state.filters,
    narrowSearch: narrow ? state.debouncedSearch : null,
  };

  const importDialog = (
    <ImportCompanyDialog
      open={importOpen}
      onOpenChange={setImportOpen}
      onImported={(companyId) => {
        state.bumpRefresh();
        setImportOpen(false);
        openCompany(companyId);
      }}
    />
  );

  if (search.companyId !== undefined) {
    return (
      <>
        <CompanyDetailsView companyId={search.companyId} onBack={() => void navigate({ to: PAGE, search: {} as never })} slots={slots} />
        {importDialog}
      </>
    );
  }

  return (
    <div className="flex h-full min-h-0 flex-1 flex-col p-4">
      {narrow ? (
        <CompaniesList
          searchText={state.searchText}
          onSearchTextChange={state.setSearchText}
          fetchItems={({ page, pageSize }) => fetchCompanies({ page, page_size: pageSize }, listState)}
          query={state.debouncedSearch}
          refreshTrigger={state.refresh}
          page={state.page}
          pageSize={state.pageSize}
          onPageChange={state.setPage}
          onOpen={(company) => openCompany(company.id)}
          onImport={() => setImportOpen(true)}
          actions={actions}
        />
      ) : (
        <GenericTableView<Company>
          title="Companies"
          keyField="id"
          columns={companyColumns(availableWidth, actions)}
          fetchItems={(query) => fetchCompanies(query, listState)}
          onItemSelect={(company) => openCompany(company.id)}
          headerActions={
            <Button size="sm" onClick={() => setImportOpen(true)}>
              <Download aria-hidden />
              Import Company
            </Button>
          }
          headerActionsPosition="right"
          defaultSortKey="created"
          defaultSortOrder="desc"
          initialSortBy="name"
          initialSortOrder="asc"
          initialPage={state.page}
          initialPageSize={state.pageSize}
          onPageChange={state.setPage}
          onItemsPerPageChange={state.changePageSize}
          onSortChange={state.changeSort}
          onFilterChange={state.changeFilters}
          refreshTrigger={state.refresh}
          className="min-h-0 flex-1"
        />
      )}
      {importDialog}
      {chosen && (
        <CompanySettingsDialog
          company={chosen}
          open={dialog === "settings"}
          onOpenChange={(open) => !open && closeDialog()}
          onSaved={() => {
            closeDialog();
            setChosen(null);
            state.bumpRefresh();
          }}
          compact={windowWidth < 550}
        />
      )}
      {chosen && (
        <RemoteComputersDialog
          company={chosen}
          open={dialog === "devices"}
          onOpenChange={(open) => {
            if (open) return;
            closeDialog();
            state.bumpRefresh();
          }}
          onListRefresh={state.bumpRefresh}
          compact={windowWidth < 550}
        />
      )}
      {chosen && (
        <CompanyUsersDialog
          company={chosen}
          open={dialog === "users"}
          onOpenChange={(open) => !open && closeDialog()}
          compact={windowWidth < 550}
        />
      )}
    </div>
  );
}
