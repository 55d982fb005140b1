import { useEffect, useState } from "react";
import { ArrowLeft, ChevronFirst, ChevronLast, ChevronLeft, ChevronRight, History } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import type { SyncRun, SyncRunDetail } from "./connectwiseTypes";
import { connectwiseApi, type HistoryQuery } from "./connectwiseApi";
import { RunStatus } from "./RunStatus";
import { durationText, shortDateTime, syncTypeLabel } from "./runText";
import { SyncRunDetailView } from "./SyncRunDetailView";

const PAGE_SIZES = [10, 20, 50, 100];

function useHistoryPage(query: HistoryQuery) {
  const [rows, setRows] = useState<SyncRun[]>([]);
  const [total, setTotal] = useState(0);
  const [pages, setPages] = useState(1);
  const [loading, setLoading] = useState(true);
  useEffect(() => {
    let current = true;
    setLoading(true);
    connectwiseApi
      .getHistory(query)
      .then((answer) => {
        if (!answer.success) throw new Error(answer.error || "Failed to fetch sync history");
        if (!current) return;
        setRows(answer.items ?? []);
        setTotal(answer.total ?? 0);
        setPages(answer.total_pages ?? 1);
      })
      .catch((error: unknown) => console.error("Failed to load sync history:", error))
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [query]);
  return { rows, total, pages, loading };
}

export function SyncHistoryDialog({ narrow, onClose }: { narrow: boolean; onClose: () => void }) {
  const [query, setQuery] = useState<HistoryQuery>({ page: 1, page_size: 20, sort_order: "desc", sync_type: "all" });
  const { rows, total, pages, loading } = useHistoryPage(query);
  const [detail, setDetail] = useState<SyncRunDetail | null>(null);
  const [detailLoading, setDetailLoading] = useState(false);
  const change = (next: Partial<HistoryQuery>) => setQuery((current) => ({ ...current, page: 1, ...next }));
  const goTo = (page: number) => setQuery((current) => ({ ...current, page }));

  const open = async (run: SyncRun) => {
    if (detailLoading) return;
    setDetailLoading(true);
    try {
      const answer = await connectwiseApi.getRun(run.sync_run_id);
      if (answer.success && answer.sync_run) setDetail(answer.sync_run);
      else toast.error(answer.error || "Failed to load sync run details");
    } catch (error) {
      console.error("Failed to load sync run detail:", error);
      toast.error("Failed to load sync run details");
    } finally {
      setDetailLoading(false);
    }
  };

  const from = (query.page - 1) * query.page_size + 1;
  return (
    <Dialog open onOpenChange={(next) => !next && onClose()}>
      <DialogContent className={`flex h-[80vh] flex-col overflow-hidden ${narrow ? "" : "max-w-4xl"}`}>
        <DialogHeader>
          <DialogTitle className="flex items-center gap-2">
            {detail && (
              <Button size="icon" variant="ghost" aria-label="Back" onClick={() => setDetail(null)}>
                <ArrowLeft className="size-4" />
              </Button>
            )}
            {detail ? "Sync Run Details" : "Sync History"}
          </DialogTitle>
        </DialogHeader>
        <div className="min-h-0 flex-1 overflow-y-auto">
          {detail ? (
            <SyncRunDetailView run={detail} narrow={narrow} />
          ) : (
            <div className="space-y-3">
              <div className="flex flex-wrap items-center gap-2 text-sm">
                <span>Type:</span>
                <Select value={query.sync_type} onValueChange={(value) => change({ sync_type: value as HistoryQuery["sync_type"] })}>
                  <SelectTrigger className="w-32" aria-label="Type">
                    <SelectValue />
                  </SelectTrigger>
                  <SelectContent>
                    <SelectItem value="all">All</SelectItem>
                    <SelectItem value="full">Full</SelectItem>
                    <SelectItem value="partial">Partial</SelectItem>
                  </SelectContent>
                </Select>
                <Select value={String(query.page_size)} onValueChange={(value) => change({ page_size: Number(value) })}>
                  <SelectTrigger className="w-32" aria-label="Page size">
                    <SelectValue />
                  </SelectTrigger>
                  <SelectContent>
                    {PAGE_SIZES.map((size) => (
                      <SelectItem key={size} value={String(size)}>
                        {size} per page
                      </SelectItem>
                    ))}
                  </SelectContent>
                </Select>
                <span className="ml-auto">Total: {total}</span>
              </div>
              {loading ? (
                <Spinner />
              ) : rows.length === 0 ? (
                <div className="flex flex-col items-center gap-2 p-6 text-muted-foreground">
                  <History className="size-8" /> No sync history available
                </div>
              ) : (
                <Table aria-label="Sync runs">
                  <TableHeader>
                    <TableRow>
                      <TableHead>
                        <button type="button" onClick={() => change({ sort_order: query.sort_order === "desc" ? "asc" : "desc" })}>
                          Date/Time
                        </button>
                      </TableHead>
                      <TableHead>Type</TableHead>
                      <TableHead>Status</TableHead>
                      <TableHead>Duration</TableHead>
                      <TableHead>Entities</TableHead>
                    </TableRow>
                  </TableHeader>
                  <TableBody>
                    {rows.map((run) => (
                      <TableRow key={run.sync_run_id} className="cursor-pointer" onClick={() => void open(run)}>
                        <TableCell>{shortDateTime(run.start_time)}</TableCell>
                        <TableCell>
                          <Badge>{syncTypeLabel(run.sync_type)}</Badge>
                          {run.job_name && <div className="text-xs text-muted-foreground">{run.job_name}</div>}
                        </TableCell>
                        <TableCell>
                          <RunStatus status={run.status} />
                        </TableCell>
                        <TableCell>{durationText(run.duration_seconds)}</TableCell>
                        <TableCell>
                          {run.job_count}
                          {narrow && " entities"}
                          {run.failed_job_count > 0 && <span className="text-destructive"> ({run.failed_job_count} failed)</span>}
                        </TableCell>
                      </TableRow>
                    ))}
                  </TableBody>
                </Table>
              )}
              {pages > 1 && (
                <div className="flex items-center justify-between text-sm">
                  <span>
                    {from}-{from + rows.length - 1} of {total}
                  </span>
                  <div className="flex items-center gap-1">
                    <Button
                      size="icon"
                      variant="outline"
                      title="First Page"
                      aria-label="First Page"
                      disabled={query.page <= 1}
                      onClick={() => goTo(1)}
                    >
                      <ChevronFirst className="size-4" />
                    </Button>
                    <Button
                      size="icon"
                      variant="outline"
                      title="Previous Page"
                      aria-label="Previous Page"
                      disabled={query.page <= 1}
                      onClick={() => goTo(query.page - 1)}
                    >
                      <ChevronLeft className="size-4" />
                    </Button>
                    <span>
                      Page {query.page} of {pages}
                    </span>
                    <Button
                      size="icon"
                      variant="outline"
                      title="Next Page"
                      aria-label="Next Page"
                      disabled={query.page >= pages}
                      onClick={() => goTo(query.page + 1)}
                    >
                      <ChevronRight className="size-4" />
                    </Button>
                    <Button
                      size="icon"
                      variant="outline"
                      title="Last Page"
                      aria-label="Last Page"
                      disabled={query.page >= pages}
                      onClick={() => goTo(pages)}
                    >
                      <ChevronLast className="size-4" />
                    </Button>
                  </div>
                </div>
              )}
            </div>
          )}
        </div>
      </DialogContent>
    </Dialog>
  );
}
