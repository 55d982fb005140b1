import { Download, Monitor, Users } from "lucide-react";
import { GenericListView } from "@/components/data/GenericListView";
import type { PageAnswer } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import type { Company } from "../api/companyTypes";
import { restrictionNames } from "../companyTexts";
import { SearchBox } from "../people/tableParts";
import { deviceCounter, RowActionButtons, type RowActions } from "./companyColumns";
import { RestrictionIcon } from "./RestrictionIcon";

interface Props {
  searchText: string;
  onSearchTextChange: (text: string) => void;
  fetchItems: (query: { page: number; pageSize: number }) => Promise<PageAnswer<Company>>;
  /** The settled search: a change loads the list again from page 1. */
  query: string;
  /** Any change loads the current page again. */
  refreshTrigger: number;
  page: number;
  pageSize: number;
  onPageChange: (page: number) => void;
  onOpen: (company: Company) => void;
  onImport: () => void;
  actions: RowActions;
}

const stop = (action: () => void) => (event: { stopPropagation: () => void }) => {
  event.stopPropagation();
  action();
};

function CompanyRow({ company, actions }: { company: Company; actions: RowActions }) {
  const restrictions = restrictionNames(company, true);
  const place = company.city ? (company.state_identifier ? `${company.city}, ${company.state_identifier}` : company.city) : "";
  return (
    <div className="flex items-start gap-2 border-b p-3" data-testid="company-row">
      <div className="min-w-0 flex-1">
        <p className="flex items-center gap-1.5 font-medium">
          <span className="truncate">{company.name}</span>
          <RestrictionIcon company={company} />
        </p>
        <p className="text-xs text-muted-foreground">
          ID: {company.identifier || company.id}
          {restrictions.length > 0 && ` ${restrictions.join(", ")}`}
        </p>
        {place && <p className="text-xs text-muted-foreground">{place}</p>}
        {company.phone_number && <p className="text-xs text-muted-foreground">{company.phone_number}</p>}
      </div>
      <div className="flex items-center gap-1 text-sm">
        <Button variant="ghost" size="sm" title="View Remote Computers" onClick={stop(() => actions.openDevices(company))}>
          <Monitor aria-hidden />
          {deviceCounter(company)}
        </Button>
        <Button variant="ghost" size="sm" title="View Users" onClick={stop(() => actions.openUsers(company))}>
          <Users aria-hidden />
          {company.user_count ?? 0}
        </Button>
        <RowActionButtons company={company} actions={actions} />
      </div>
    </div>
  );
}

/** The companies page below 768 px: a search box over a paged list. */
export function CompaniesList(props: Props) {
  const { searchText, onSearchTextChange, actions } = props;
  return (
    <div className="flex min-h-0 flex-1 flex-col gap-2">
      <div className="flex items-center gap-2">
        <SearchBox value={searchText} placeholder="Search companies..." onChange={onSearchTextChange} />
        <Button
          variant="outline"
          size="icon"
          title="Import Company from ConnectWise"
          aria-label="Import Company from ConnectWise"
          onClick={props.onImport}
        >
          <Download aria-hidden />
        </Button>
      </div>
      <GenericListView<Company>
        query={props.query}
        refreshTrigger={props.refreshTrigger}
        title="Companies"
        keyField="id"
        fetchItems={props.fetchItems}
        itemsPerPage={props.pageSize}
        currentPage={props.page}
        onPageChange={props.onPageChange}
        onItemSelect={props.onOpen}
        renderItem={(company) => <CompanyRow company={company} actions={actions} />}
        className="min-h-0 flex-1 rounded-lg border"
      />
    </div>
  );
}
