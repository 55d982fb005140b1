import { afterEach, describe, expect, it } from "vitest";
import { analyticsExport, chartPoints, chartScale, hourLabel, percentText, secondsText } from "./analyticsRules";

const zone = process.env.TZ;
afterEach(() => {
  process.env.TZ = zone;
});

describe("hour labels", () => {
  it.each<[string, string, number, string]>([
    ["Europe/London", "2026-07-15T12:00:00Z", 0, "1:00 AM"],
    ["Europe/London", "2026-01-15T12:00:00Z", 0, "12:00 AM"],
    ["Europe/London", "2026-07-15T12:00:00Z", 11, "12:00 PM"],
    ["America/New_York", "2026-01-15T12:00:00Z", 0, "7:00 PM"],
    ["America/New_York", "2026-07-15T12:00:00Z", 0, "8:00 PM"],
    ["UTC", "2026-07-15T12:00:00Z", 23, "11:00 PM"],
  ])("%s on %s, UTC hour %i", (tz, lastDay, hour, label) => {
    process.env.TZ = tz;
    expect(hourLabel(hour, new Date(lastDay))).toBe(label);
  });
});

describe("chart coordinates", () => {
  const finite = (points: { x: number; y: number }[]) => points.every((p) => Number.isFinite(p.x) && Number.isFinite(p.y));

  it.each<[number[], { x: number; y: number }[]]>([
    [[4], [{ x: 500, y: 20 }]],
    [
      [0, 0, 0],
      [
        { x: 0, y: 280 },
        { x: 500, y: 280 },
        { x: 1000, y: 280 },
      ],
    ],
    [
      [0, 5, 10],
      [
        { x: 0, y: 280 },
        { x: 500, y: 150 },
        { x: 1000, y: 20 },
      ],
    ],
  ])("%j", (counts, points) => {
    expect(chartPoints(counts)).toEqual(points);
    expect(finite(chartPoints(counts))).toBe(true);
  });

  it.each([
    [7, [7, 6, 4, 3, 1, 0]],
    [0, [0, 0, 0, 0, 0, 0]],
  ])("scale for %i", (largest, scale) => expect(chartScale(largest)).toEqual(scale));
});

describe("figures", () => {
  it.each<[number | null, string]>([
    [null, "N/A"],
    [0, "N/A"],
    [42.4, "0m 42s"],
    [185, "3m 5s"],
    [119.6, "2m 0s"],
  ])("%s seconds", (seconds, text) => expect(secondsText(seconds)).toBe(text));

  it("rounds the answer rate to one decimal", () => expect(percentText(87.456)).toBe("87.5%"));
});

it("writes the export keys in their order", () => {
  const text = analyticsExport({
    overview: null,
    agents: [],
    queues: [],
    hourly: [],
    from: new Date("2026-03-01T00:00:00Z"),
    to: new Date("2026-03-08T00:00:00Z"),
  });
  expect(Object.keys(JSON.parse(text))).toEqual(["overview", "agentPerformance", "queuePerformance", "hourlyDistribution", "dateRange"]);
  expect(JSON.parse(text).dateRange).toEqual({ from: "2026-03-01T00:00:00.000Z", to: "2026-03-08T00:00:00.000Z" });
});
