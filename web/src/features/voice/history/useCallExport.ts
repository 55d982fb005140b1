import { useState } from "react";
import { toast } from "sonner";
import { saveBlob } from "@/lib/saveFile";
import { queryText } from "../shared/queryText";
import { exportFailureReason, exportFileName, filtersDescription, type ExportFilters } from "./exportRules";

type QueryParams = Record<string, string | undefined>;

/** The CSV export of a call list: the current sort and filters, the filters in words, a saved file. */
export function useCallExport(exporter: (q: string) => Promise<Blob>, fallbackReason?: string) {
  const [running, setRunning] = useState(false);
  const run = async (params: QueryParams, described: ExportFilters) => {
    setRunning(true);
    toast.info("Exporting call records...");
    try {
      const blob = await exporter(queryText({ ...params, filters_description: filtersDescription(described) }));
      saveBlob(blob, exportFileName(new Date()));
      toast.success("Call records exported successfully");
    } catch (error) {
      toast.error(`Failed to export: ${await exportFailureReason(error, fallbackReason)}`);
    } finally {
      setRunning(false);
    }
  };
  return { run, running };
}
