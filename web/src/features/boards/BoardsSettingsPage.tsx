import { useCallback, useEffect, useState } from "react";
import { Loader2, RefreshCw } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { KeptTabsContent, Tabs, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { AvailableBoardsTab } from "./AvailableBoardsTab";
import { elapsedText } from "./boardRules";
import type { Board } from "./boardTypes";
import { boardsApi } from "./boardsApi";
import { DefaultBoardsTab } from "./DefaultBoardsTab";
import { useBulkJob, type BulkJob } from "./useBulkJob";

function useBoards() {
  const [boards, setBoards] = useState<Board[]>([]);
  const [loading, setLoading] = useState(true);
  const load = useCallback(async () => {
    setLoading(true);
    try {
      setBoards(await boardsApi.getAvailableBoards());
    } catch (error) {
      console.error("Failed to load boards:", error);
      toast.error("Failed to load boards");
    } finally {
      setLoading(false);
    }
  }, []);
  useEffect(() => {
    void load();
  }, [load]);
  return { boards, loading, load };
}

function BulkBanner({ job }: { job: BulkJob }) {
  if (!job.running) return null;
  const elapsed = job.status?.is_running ? job.status.elapsed_seconds : undefined;
  return (
    <div
      role="status"
      className="flex items-start gap-3 rounded-md border border-blue-300 bg-blue-50 p-3 text-sm text-blue-900 dark:bg-blue-950 dark:text-blue-100"
    >
      <Loader2 className="mt-0.5 size-4 animate-spin" />
      <div>
        <p className="font-medium">Bulk Update in Progress</p>
        <p>
          {job.status?.message}
          {typeof elapsed === "number" && ` ${elapsedText(elapsed)}`}
        </p>
      </div>
    </div>
  );
}

export function BoardsSettingsPage() {
  const { boards, loading, load } = useBoards();
  const job = useBulkJob();
  // Each tab loads its companies when first shown and keeps its choices while the page is open.
  const [tab, setTab] = useState("available");
  return (
    <div className="space-y-4 p-4">
      <div className="flex items-center justify-between gap-2">
        <h2 className="text-2xl font-semibold">Boards Settings</h2>
        <Button variant="outline" onClick={() => void load()}>
          <RefreshCw className="size-4" /> Refresh
        </Button>
      </div>
      <BulkBanner job={job} />
      <Tabs value={tab} onValueChange={setTab}>
        <TabsList>
          <TabsTrigger value="available">Available Boards</TabsTrigger>
          <TabsTrigger value="default">Default Boards</TabsTrigger>
        </TabsList>
        <KeptTabsContent value="available" shownTab={tab}>
          <AvailableBoardsTab boards={boards} boardsLoading={loading} onRetry={() => void load()} job={job} />
        </KeptTabsContent>
        <KeptTabsContent value="default" shownTab={tab}>
          <DefaultBoardsTab boards={boards} />
        </KeptTabsContent>
      </Tabs>
    </div>
  );
}
