import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Checkbox } from "@/components/ui/checkbox";
import { Input } from "@/components/ui/input";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { counted, defaultBoardFailureText, defaultSelectionText } from "./boardRules";
import type { Board, CompanyType } from "./boardTypes";
import { boardsApi } from "./boardsApi";
import { CompanyPagingBar } from "./CompanyPagingBar";
import { DefaultBoardDialog } from "./DefaultBoardDialog";
import { useCompanyPage } from "./useCompanyPage";

const ALL_TYPES = "all";

function useCompanyTypes() {
  const [types, setTypes] = useState<CompanyType[]>([]);
  useEffect(() => {
    boardsApi
      .getCompanyTypes()
      .then(setTypes)
      .catch((error: unknown) => {
        console.error("Failed to load company types:", error);
        toast.error("Failed to load company types");
      });
  }, []);
  return types;
}

export function DefaultBoardsTab({ boards }: { boards: Board[] }) {
  const [selected, setSelected] = useState<number[]>([]);
  const [allMatching, setAllMatching] = useState(false);
  const [choosing, setChoosing] = useState(false);
  const [sending, setSending] = useState(false);
  const clearSelection = useCallback(() => {
    setSelected([]);
    setAllMatching(false);
  }, []);
  const companies = useCompanyPage(true, clearSelection);
  const types = useCompanyTypes();
  const { items, total } = companies.data;
  const pageChosen = items.length > 0 && items.every((company) => selected.includes(company.id));
  const chosenCount = allMatching ? total : selected.length;

  const toggleRow = (id: number) => {
    setAllMatching(false);
    setSelected((list) => (list.includes(id) ? list.filter((entry) => entry !== id) : [...list, id]));
  };

  const update = async (boardId: number) => {
    setSending(true);
    try {
      const target = allMatching ? { use_filters: true as const, filters: companies.filters } : { company_ids: selected };
      const answer = await boardsApi.updateDefaultBoard(boardId, target);
      if (answer.success) {
        toast.success(`Successfully updated default board for ${counted(answer.updated_count ?? 0, "company", "companies")}`);
        clearSelection();
        setChoosing(false);
        companies.reload();
      } else {
        toast.error(answer.error || "Failed to update default board");
      }
    } catch (error) {
      toast.error(defaultBoardFailureText(error));
    } finally {
      setSending(false);
    }
  };

  return (
    <Card>
      <CardHeader>
        <CardTitle>Default Boards</CardTitle>
        <CardDescription>Select companies to update their default board</CardDescription>
      </CardHeader>
      <CardContent className="space-y-4">
        <div className="flex flex-wrap gap-2">
          <div className="w-56">
            <Select
              value={companies.companyType || ALL_TYPES}
              onValueChange={(value) => companies.setCompanyType(value === ALL_TYPES ? "" : value)}
            >
              <SelectTrigger aria-label="Company type">
                <SelectValue placeholder="All Types" />
              </SelectTrigger>
              <SelectContent>
                <SelectItem value={ALL_TYPES}>All Company Types</SelectItem>
                {types.map((type) => (
                  <SelectItem key={type.id} value={String(type.id)}>
                    {type.name}
                  </SelectItem>
                ))}
              </SelectContent>
            </Select>
          </div>
          <Input
            className="max-w-xs"
            placeholder="Search..."
            value={companies.search}
            onChange={(event) => companies.setSearch(event.target.value)}
          />
          <Button disabled={chosenCount === 0} onClick={() => setChoosing(true)}>
            Update Board
          </Button>
        </div>
        <p className="text-sm">{defaultSelectionText(allMatching, selected.length, total)}</p>
        {pageChosen && total > items.length && (
          <div className="rounded-md bg-muted p-2 text-sm">
            {allMatching ? (
              <>
                All {total} companies are selected.{" "}
                <button type="button" className="font-medium underline" onClick={clearSelection}>
                  Clear selection?
                </button>
              </>
            ) : (
              <>
                All {items.length} companies on this page are selected.{" "}
                <button type="button" className="font-medium underline" onClick={() => setAllMatching(true)}>
                  Select all {total} companies matching current filters?
                </button>
              </>
            )}
          </div>
        )}
        {companies.loading ? (
          <p className="text-sm text-muted-foreground">Loading companies...</p>
        ) : items.length === 0 ? (
          <div className="flex items-center gap-2 text-sm">
            No companies found
            <Button size="sm" variant="outline" onClick={companies.reload}>
              Retry
            </Button>
          </div>
        ) : (
          <Table aria-label="Companies">
            <TableHeader>
              <TableRow>
                <TableHead className="w-10">
                  <Checkbox
                    aria-label="Select page"
                    checked={pageChosen}
                    onCheckedChange={() => {
                      setAllMatching(false);
                      setSelected(pageChosen ? [] : items.map((company) => company.id));
                    }}
                  />
                </TableHead>
                <TableHead>Name</TableHead>
                <TableHead>Identifier</TableHead>
                <TableHead>Board</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {items.map((company) => (
                <TableRow key={company.id}>
                  <TableCell>
                    <Checkbox
                      aria-label={`Select ${company.name}`}
                      checked={selected.includes(company.id)}
                      onCheckedChange={() => toggleRow(company.id)}
                    />
                  </TableCell>
                  <TableCell>{company.name}</TableCell>
                  <TableCell>{company.identifier}</TableCell>
                  <TableCell>{company.default_board_name}</TableCell>
                </TableRow>
              ))}
            </TableBody>
          </Table>
        )}
        <CompanyPagingBar
          page={companies.page}
          totalPages={companies.data.total_pages}
          total={total}
          shown={items.length}
          onPageChange={companies.setPage}
        />
      </CardContent>
      {choosing && (
        <DefaultBoardDialog
          boards={boards}
          countText={allMatching ? `all ${total}` : String(selected.length)}
          one={chosenCount === 1}
          sending={sending}
          onCancel={() => setChoosing(false)}
          onUpdate={(boardId) => void update(boardId)}
        />
      )}
    </Card>
  );
}
