import { useCallback, useEffect, useState } from "react";
import { format, subDays } from "date-fns";
import type { DateRange } from "react-day-picker";
import { toast } from "sonner";
import { Download } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { cn } from "@/lib/utils";
import { voiceApi } from "../voiceApi";
import type { AgentAnalytics, AnalyticsOverview, HourlyCount, QueueAnalytics } from "./analyticsTypes";
import { failureMessage } from "../shared/formats";
import { saveBlob } from "@/lib/saveFile";
import { queryText } from "../shared/queryText";
import { AnalyticsRangePicker } from "./AnalyticsRangePicker";
import { analyticsExport, percentText, secondsText } from "./analyticsRules";
import { AgentPerformanceTable, QueuePerformanceTable } from "./AnalyticsTables";
import { HourlyChart, type ChartKind } from "./HourlyChart";

interface Figures {
  overview: AnalyticsOverview | null;
  agents: AgentAnalytics[];
  queues: QueueAnalytics[];
  hourly: HourlyCount[];
  /** The range the figures were fetched for. */
  from: Date;
  to: Date;
}

const CHARTS: [ChartKind, string][] = [
  ["bar", "Bar chart"],
  ["line", "Line chart"],
  ["area", "Area chart"],
];

function lastSevenDays(): { from: Date; to: Date } {
  const to = new Date();
  return { from: subDays(to, 7), to };
}

export function CallAnalyticsPage() {
  const [range, setRange] = useState<DateRange | undefined>(lastSevenDays);
  const [figures, setFigures] = useState<Figures | null>(null);
  const [loading, setLoading] = useState(false);
  const [chart, setChart] = useState<ChartKind>("bar");

  const load = useCallback(async (from: Date, to: Date) => {
    setLoading(true);
    const q = queryText({ start_date: from.toISOString(), end_date: to.toISOString() });
    try {
      const [overview, agents, queues, hourly] = await Promise.all([
        voiceApi.getCallAnalyticsOverview(q),
        voiceApi.getCallAnalyticsByAgent(q),
        voiceApi.getCallAnalyticsByQueue(q),
        voiceApi.getCallAnalyticsHourlyDistribution(q),
      ]);
      setFigures({ overview, agents: agents ?? [], queues: queues ?? [], hourly: hourly ?? [], from, to });
    } catch (error) {
      toast.error(`Failed to fetch analytics: ${failureMessage(error)}`);
    } finally {
      setLoading(false);
    }
  }, []);

  useEffect(() => {
    const { from, to } = lastSevenDays();
    void load(from, to);
  }, [load]);

  const apply = () => {
    if (!range?.from || !range.to) {
      toast.error("Please select a date range");
      return;
    }
    void load(range.from, range.to);
  };

  const exportJson = () => {
    try {
      const text = analyticsExport({
        overview: figures?.overview ?? null,
        agents: figures?.agents ?? [],
        queues: figures?.queues ?? [],
        hourly: figures?.hourly ?? [],
        from: range?.from ?? new Date(),
        to: range?.to ?? new Date(),
      });
      saveBlob(new Blob([text], { type: "application/json" }), `call-analytics-${format(new Date(), "yyyy-MM-dd")}.json`);
      toast.success("Analytics data exported");
    } catch (error) {
      toast.error(`Failed to export: ${failureMessage(error)}`);
    }
  };

  const overview = figures?.overview;
  return (
    <div className="space-y-6 overflow-y-auto p-6">
      <header className="flex flex-wrap items-end justify-between gap-4">
        <div>
          <h2 className="text-2xl font-bold">Call Analytics</h2>
          <p className="text-muted-foreground">Comprehensive call center performance metrics</p>
        </div>
        <div className="flex flex-wrap gap-2">
          <AnalyticsRangePicker range={range} onChange={setRange} />
          <Button onClick={apply}>Apply Date Range</Button>
          <Button variant="outline" onClick={exportJson}>
            <Download aria-hidden /> Export
          </Button>
        </div>
      </header>
      {loading && <p className="text-muted-foreground">Loading analytics...</p>}
      {overview && (
        <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-4">
          <FigureCard
            title="Total Calls"
            value={String(overview.total_calls)}
            note={`${overview.answered_calls} answered, ${overview.abandoned_calls} abandoned`}
          />
          <FigureCard
            title="Answer Rate"
            value={percentText(overview.answer_rate)}
            note={`${overview.answered_calls} of ${overview.total_calls} calls`}
          />
          <FigureCard title="Avg Wait Time" value={secondsText(overview.avg_wait_seconds)} note="Average queue wait time" />
          <FigureCard title="Avg Duration" value={secondsText(overview.avg_duration_seconds)} note="Average call duration" />
        </div>
      )}
      <AgentPerformanceTable agents={figures?.agents ?? []} />
      <QueuePerformanceTable queues={figures?.queues ?? []} />
      <Card>
        <CardHeader className="flex-row flex-wrap items-start justify-between gap-2">
          <div>
            <CardTitle>Hourly Call Distribution</CardTitle>
            <CardDescription>Call volume by hour of day</CardDescription>
          </div>
          <div role="group" aria-label="Chart type" className="flex rounded-md border p-0.5">
            {CHARTS.map(([kind, label]) => (
              <Button
                key={kind}
                size="sm"
                variant="ghost"
                aria-pressed={chart === kind}
                className={cn(chart === kind && "bg-accent")}
                onClick={() => setChart(kind)}
              >
                {label}
              </Button>
            ))}
          </div>
        </CardHeader>
        <CardContent>
          {figures && figures.hourly.length > 0 ? (
            <HourlyChart hours={figures.hourly} kind={chart} lastDay={figures.to} />
          ) : (
            <p className="text-sm text-muted-foreground">No hourly distribution data available</p>
          )}
        </CardContent>
      </Card>
    </div>
  );
}

function FigureCard({ title, value, note }: { title: string; value: string; note: string }) {
  return (
    <Card>
      <CardHeader className="pb-2">
        <CardDescription>{title}</CardDescription>
        <CardTitle className="text-2xl">{value}</CardTitle>
      </CardHeader>
      <CardContent className="text-xs text-muted-foreground">{note}</CardContent>
    </Card>
  );
}
