import { useState } from "react";
import { Minus, Plus } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Checkbox } from "@/components/ui/checkbox";
import { Input } from "@/components/ui/input";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { bulkFailureText, bulkSummary, counted, queuedText } from "./boardRules";
import type { Board, BulkAction, CompanyRow } from "./boardTypes";
import { boardsApi } from "./boardsApi";
import { BulkConfirmDialog } from "./BulkConfirmDialog";
import { CompanyPagingBar } from "./CompanyPagingBar";
import { SelectionBadges } from "./SelectionBadges";
import type { BulkJob } from "./useBulkJob";
import { useCompanyPage } from "./useCompanyPage";

interface AvailableBoardsTabProps {
  boards: Board[];
  boardsLoading: boolean;
  onRetry: () => void;
  job: BulkJob;
}

const toggled = <T,>(list: T[], item: T, same: (a: T, b: T) => boolean) =>
  list.some((entry) => same(entry, item)) ? list.filter((entry) => !same(entry, item)) : [...list, item];
const sameId = (a: { id: number }, b: { id: number }) => a.id === b.id;

export function AvailableBoardsTab({ boards, boardsLoading, onRetry, job }: AvailableBoardsTabProps) {
  const companies = useCompanyPage(false);
  const [chosenBoards, setChosenBoards] = useState<Board[]>([]);
  const [excluded, setExcluded] = useState<CompanyRow[]>([]);
  const [confirming, setConfirming] = useState<BulkAction | null>(null);
  const [sending, setSending] = useState(false);
  const allChosen = boards.length > 0 && chosenBoards.length === boards.length;

  const ask = (action: BulkAction) => {
    if (chosenBoards.length === 0) toast.error("Please select at least one board");
    else if (job.running) toast.error("A bulk update is already in progress. Please wait for it to complete.");
    else setConfirming(action);
  };

  const send = async (action: BulkAction) => {
    setSending(true);
    job.markStarting();
    try {
      const answer = await boardsApi.startBulkUpdate(
        action,
        chosenBoards.map((board) => board.id),
        excluded.map((company) => company.id),
      );
      job.startAnswered(answer.success);
      if (answer.success) {
        toast.success(answer.message || queuedText(action, chosenBoards.length, excluded.length));
        setChosenBoards([]);
        setExcluded([]);
        setConfirming(null);
      } else {
        toast.error(answer.error || "Unknown error occurred");
      }
    } catch (error) {
      job.startAnswered(false);
      toast.error(bulkFailureText(error, action));
    } finally {
      setSending(false);
    }
  };

  const actionButton = (action: BulkAction, label: string) => (
    <Button
      variant={action === "add" ? "default" : "destructive"}
      disabled={chosenBoards.length === 0 || job.running}
      onClick={() => ask(action)}
    >
      {action === "add" ? <Plus className="size-4" /> : <Minus className="size-4" />}
      {label}
      <span className="hidden sm:inline"> Selected</span>
    </Button>
  );

  return (
    <Card>
      <CardHeader>
        <CardTitle>Available Boards</CardTitle>
        <CardDescription>Add or remove visible boards from all companies</CardDescription>
      </CardHeader>
      <CardContent className="space-y-6">
        <div className="flex flex-wrap items-center justify-between gap-2">
          <p className="text-sm text-muted-foreground">{bulkSummary(chosenBoards.length, excluded.length)}</p>
          <div className="flex gap-2">
            {actionButton("add", "Add")}
            {actionButton("remove", "Remove")}
          </div>
        </div>

        <section className="space-y-2">
          {boardsLoading ? (
            <p className="text-sm text-muted-foreground">Loading boards...</p>
          ) : boards.length === 0 ? (
            <div className="flex items-center gap-2 text-sm">
              No boards found
              <Button
                size="sm"
                variant="outline"
                onClick={() => {
                  onRetry();
                  companies.reload();
                }}
              >
                Retry
              </Button>
            </div>
          ) : (
            <Table aria-label="Available Boards">
              <TableHeader>
                <TableRow>
                  <TableHead className="w-10">
                    <Checkbox
                      aria-label="Select all boards"
                      checked={allChosen}
                      onCheckedChange={() => setChosenBoards(allChosen ? [] : boards)}
                    />
                  </TableHead>
                  <TableHead>ID</TableHead>
                  <TableHead>Board Name</TableHead>
                </TableRow>
              </TableHeader>
              <TableBody>
                {boards.map((board) => (
                  <TableRow key={board.id}>
                    <TableCell>
                      <Checkbox
                        aria-label={`Select ${board.name}`}
                        checked={chosenBoards.some((chosen) => chosen.id === board.id)}
                        onCheckedChange={() => setChosenBoards((list) => toggled(list, board, sameId))}
                      />
                    </TableCell>
                    <TableCell>{board.id}</TableCell>
                    <TableCell>{board.name}</TableCell>
                  </TableRow>
                ))}
              </TableBody>
            </Table>
          )}
          <SelectionBadges
            items={chosenBoards}
            label={(board) => board.name}
            onRemove={(board) => setChosenBoards((list) => toggled(list, board, sameId))}
          />
          <div className="flex items-center gap-2 text-sm">
            <span>{counted(chosenBoards.length, "board", "boards")} selected</span>
            <Button size="sm" variant="ghost" onClick={() => setChosenBoards(boards)}>
              Select All
            </Button>
            <Button size="sm" variant="ghost" onClick={() => setChosenBoards([])}>
              Deselect All
            </Button>
          </div>
        </section>

        <section className="space-y-2">
          <h3 className="font-medium">Companies to Exclude</h3>
          <p className="text-sm text-muted-foreground">Select companies to exclude from board preferences</p>
          <Input placeholder="Search companies..." value={companies.search} onChange={(event) => companies.setSearch(event.target.value)} />
          <Table aria-label="Companies to Exclude">
            <TableHeader>
              <TableRow>
                <TableHead className="w-10" />
                <TableHead>Company Name</TableHead>
                <TableHead>Identifier</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {companies.data.items.map((company) => (
                <TableRow key={company.id}>
                  <TableCell>
                    <Checkbox
                      aria-label={`Exclude ${company.name}`}
                      checked={excluded.some((chosen) => chosen.id === company.id)}
                      onCheckedChange={() => setExcluded((list) => toggled(list, company, sameId))}
                    />
                  </TableCell>
                  <TableCell>{company.name}</TableCell>
                  <TableCell>{company.identifier}</TableCell>
                </TableRow>
              ))}
            </TableBody>
          </Table>
          <SelectionBadges
            items={excluded}
            label={(company) => company.name}
            onRemove={(company) => setExcluded((list) => toggled(list, company, sameId))}
          />
          <p className="text-sm">{counted(excluded.length, "company", "companies")} selected</p>
          <CompanyPagingBar
            page={companies.page}
            totalPages={companies.data.total_pages}
            total={companies.data.total}
            shown={companies.data.items.length}
            onPageChange={companies.setPage}
          />
        </section>
      </CardContent>
      {confirming && (
        <BulkConfirmDialog
          action={confirming}
          boards={chosenBoards}
          excluded={excluded}
          sending={sending}
          onCancel={() => setConfirming(null)}
          onConfirm={() => void send(confirming)}
        />
      )}
    </Card>
  );
}
