import { useEffect, useState } from "react";
import { Download } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Avatar } from "@/components/ui/avatar";
import { Badge } from "@/components/ui/badge";
import { Table, TableBody, TableCell, TableHeader, TableRow } from "@/components/ui/table";
import { cn } from "@/lib/utils";
import type { Company } from "../api/companyTypes";
import { downloadCsv } from "./csvFile";
import { peopleApi } from "./peopleApi";
import { usersCsvName, usersCsvRows } from "./peopleExports";
import { displayName, initials, processUsers, roleBadge, shownAddress } from "./peopleRules";
import type { CompanyUser } from "./peopleTypes";
import { DialogPager } from "./DialogPager";
import { LoadingBlock, nextSort, PageSizeSelect, SearchBox, SortHeader, type Sort } from "./tableParts";
import { useOpenClientPage } from "./useOpenClientPage";
import { usePagedSearch } from "./usePagedSearch";

interface Props {
  company: Company;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  compact: boolean;
}

/** The users of a company, opened from its row in the companies list. */
export function CompanyUsersDialog({ company, open, onOpenChange, compact }: Props) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className={cn("max-h-[90vh] overflow-auto", compact ? "max-w-[95vw] p-4" : "max-w-3xl")}>
        <DialogHeader>
          <DialogTitle>Users - {company.name}</DialogTitle>
          <DialogDescription>Manage users for this company</DialogDescription>
        </DialogHeader>
        <UsersList company={company} compact={compact} />
      </DialogContent>
    </Dialog>
  );
}

function UsersList({ company, compact }: { company: Company; compact: boolean }) {
  const openClient = useOpenClientPage();
  const [users, setUsers] = useState<CompanyUser[]>([]);
  const [loading, setLoading] = useState(true);
  const paging = usePagedSearch();
  const { debounced, page, pageSize, setPage } = paging;
  const [sort, setSort] = useState<Sort>({ sortBy: "first_name", sortOrder: "asc" });

  useEffect(() => {
    let alive = true;
    peopleApi
      .allUsers(company.id)
      .then((loaded) => alive && setUsers(loaded))
      .catch(() => alive && toast.error("Failed to load users"))
      .finally(() => alive && setLoading(false));
    return () => {
      alive = false;
    };
  }, [company.id]);

  const view = processUsers(users, { search: debounced, ...sort, page, pageSize });
  const onSort = (key: string) => {
    setSort(nextSort(sort, key));
    setPage(1);
  };
  const exportCsv = () => {
    if (users.length === 0) {
      toast.error("No data to export");
      return;
    }
    downloadCsv(usersCsvName(company.name), usersCsvRows(users));
    toast.success("CSV file exported successfully");
  };

  return (
    <div className="grid gap-3">
      {!compact && (
        <div className="flex items-center justify-between">
          <h3 className="font-medium">Company Users</h3>
          <Button variant="outline" size="sm" title="Export to CSV" onClick={exportCsv}>
            <Download aria-hidden />
            Export
          </Button>
        </div>
      )}
      <div className="flex gap-2">
        <SearchBox value={paging.search} placeholder="Search users..." onChange={paging.changeSearch} refocusOnClear />
        <PageSizeSelect value={paging.pageSize} onChange={paging.changePageSize} />
      </div>
      {loading ? (
        <LoadingBlock />
      ) : (
        <Table>
          <TableHeader>
            <TableRow>
              <SortHeader label="Name" sortKey="first_name" sort={sort} onSort={onSort} />
              {!compact && <SortHeader label="Email" sortKey="username" sort={sort} onSort={onSort} />}
              <SortHeader label="Role" sortKey="role" sort={sort} onSort={onSort} />
            </TableRow>
          </TableHeader>
          <TableBody>
            {view.rows.length === 0 ? (
              <TableRow>
                <TableCell colSpan={3} className="text-center text-muted-foreground">
                  No users found
                </TableCell>
              </TableRow>
            ) : (
              view.rows.map((user) => (
                <TableRow key={user.id} className="cursor-pointer" onClick={() => openClient(user)}>
                  <TableCell>
                    <span className="flex items-center gap-2">
                      {!compact && <Avatar fallback={initials(user)} className="size-7" />}
                      <span className="grid">
                        {displayName(user)}
                        {compact && <span className="text-xs text-muted-foreground">{shownAddress(user)}</span>}
                      </span>
                    </span>
                  </TableCell>
                  {!compact && <TableCell>{shownAddress(user)}</TableCell>}
                  <TableCell>
                    <Badge>{roleBadge(user.role)}</Badge>
                  </TableCell>
                </TableRow>
              ))
            )}
          </TableBody>
        </Table>
      )}
      <DialogPager
        page={view.page}
        pages={view.totalPages}
        pageSize={pageSize}
        total={view.total}
        noun="users"
        compact={compact}
        onPage={setPage}
      />
    </div>
  );
}
