import { useId } from "react";
import type { HourlyCount } from "./analyticsTypes";
import { CHART_HEIGHT, CHART_WIDTH, chartPoints, chartScale, hourLabel } from "./analyticsRules";

export type ChartKind = "bar" | "line" | "area";

/** Call counts by hour, drawn by hand: bars, or a line with or without the area under it. */
export function HourlyChart({ hours, kind, lastDay }: { hours: HourlyCount[]; kind: ChartKind; lastDay: Date }) {
  const largest = Math.max(0, ...hours.map((hour) => hour.call_count));
  const label = (hour: number) => hourLabel(hour, lastDay);
  return kind === "bar" ? (
    <BarChart hours={hours} largest={largest} label={label} />
  ) : (
    <LineChart hours={hours} largest={largest} label={label} area={kind === "area"} />
  );
}

interface ChartProps {
  hours: HourlyCount[];
  largest: number;
  label: (hour: number) => string;
}

function BarChart({ hours, largest, label }: ChartProps) {
  return (
    <div className="grid grid-cols-6 gap-3" data-testid="bar-chart">
      {hours.map((hour) => (
        <div key={hour.hour} className="flex flex-col items-center gap-1 text-xs">
          <div className="flex h-[100px] w-full items-end rounded bg-muted" title={`${hour.call_count} calls at ${label(hour.hour)}`}>
            <div className="w-full rounded bg-primary" style={{ height: largest === 0 ? 0 : `${(hour.call_count / largest) * 100}px` }} />
          </div>
          <span>{label(hour.hour)}</span>
          <span className="font-medium">{hour.call_count}</span>
        </div>
      ))}
    </div>
  );
}

function LineChart({ hours, largest, label, area }: ChartProps & { area: boolean }) {
  const gradient = useId();
  const points = chartPoints(hours.map((hour) => hour.call_count));
  const path = points.map((point, i) => `${i === 0 ? "M" : "L"} ${point.x} ${point.y}`).join(" ");
  const fill = points.length > 0 ? `${path} L ${points[points.length - 1].x} ${CHART_HEIGHT} L ${points[0].x} ${CHART_HEIGHT} Z` : "";
  return (
    <div data-testid={area ? "area-chart" : "line-chart"}>
      <div className="flex h-[300px] gap-2">
        <div className="flex flex-col justify-between py-2 text-right text-xs text-muted-foreground">
          {chartScale(largest).map((value, i) => (
            <span key={i}>{value}</span>
          ))}
        </div>
        <svg
          viewBox={`0 0 ${CHART_WIDTH} ${CHART_HEIGHT}`}
          preserveAspectRatio="none"
          className="h-full flex-1 overflow-visible text-primary"
        >
          <defs>
            <linearGradient id={gradient} x1="0" y1="0" x2="0" y2="1">
              <stop offset="0%" stopColor="currentColor" stopOpacity={0.3} />
              <stop offset="100%" stopColor="currentColor" stopOpacity={0.05} />
            </linearGradient>
          </defs>
          {[0, 1, 2, 3, 4, 5].map((i) => (
            <line
              key={i}
              x1={0}
              x2={CHART_WIDTH}
              y1={i * 56}
              y2={i * 56}
              stroke="currentColor"
              strokeOpacity={0.15}
              strokeDasharray="4 4"
            />
          ))}
          {area && <path d={fill} fill={`url(#${gradient})`} />}
          <path d={path} fill="none" stroke="currentColor" strokeWidth={3} vectorEffect="non-scaling-stroke" />
          {points.map((point, i) => (
            <circle key={hours[i].hour} cx={point.x} cy={point.y} r={5} fill="currentColor">
              <title>{`${label(hours[i].hour)}: ${hours[i].call_count} calls`}</title>
            </circle>
          ))}
        </svg>
      </div>
      <div className="mt-2 flex justify-between pl-8 text-xs text-muted-foreground">
        {hours
          .filter((_, i) => i % 4 === 0)
          .map((hour) => (
            <span key={hour.hour}>{label(hour.hour)}</span>
          ))}
      </div>
    </div>
  );
}
