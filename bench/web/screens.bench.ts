import { http, HttpResponse } from "msw";
import type { Page } from "playwright-core";
import { it } from "vitest";
import { launchChromium } from "../../web/e2e/chromium";
import { attachFakeRealtime } from "../../web/e2e/fakeRealtime";
import { startFakeServer } from "../../web/e2e/fakeServer";
import { chatBackend } from "../../web/src/testing/fakeBackend/chat";
import { resetFakeBackend } from "../../web/src/testing/fakeBackend/handlers";
import { runChat, runChatList } from "./chat";
import { flowOfSize, runFlow } from "./flow";
import { installProbes } from "./probes";
import { fps, ms, Results, table, type Format } from "./report";
import { runWallboard } from "./wallboard";

// BENCH_BEFORE_DIST: a build of the app before a change, measured in turn with this one (web/dist, or BENCH_DIST).
const BEFORE = process.env.BENCH_BEFORE_DIST;
const CURRENT = process.env.BENCH_DIST;
const ROUNDS = Number(process.env.BENCH_ROUNDS ?? 2);
const STREAM_SECONDS = Number(process.env.BENCH_STREAM_SECONDS ?? 6);
const ONLY = (process.env.BENCH_ONLY ?? "wallboard,chat,flow").split(",");
const AGENTS = [100, 500, 1000];
const RATES = [5, 10, 20];
const MESSAGES = [100, 1000, 2000, 10_000];
const LIST_ROWS = [20, 1000];
const FLOW_SIZES = [100, 300, 1000];

// The list benchmark loads every chat on the first page, as if all pages had been scrolled in.
let wholeList = false;
const benchHandlers = (origin: string) => [
  http.get(`${origin}/api/chats`, () =>
    wholeList
      ? HttpResponse.json({
          items: chatBackend.chats,
          total: chatBackend.chats.length,
          page: 1,
          total_pages: 1,
        })
      : undefined,
  ),
];

async function startVariant(name: string, dist?: string) {
  const server = await startFakeServer(benchHandlers, dist);
  const realtime = attachFakeRealtime(server.server);
  const browser = await launchChromium();
  return {
    name,
    server,
    realtime,
    browser,
    url: (path: string) => server.origin + path,
  };
}
type Variant = Awaited<ReturnType<typeof startVariant>>;

async function freshPage(variant: Variant) {
  resetFakeBackend();
  wholeList = false;
  variant.realtime.dropAll();
  variant.realtime.received.length = 0;
  await variant.browser.context.clearCookies();
  const page = await variant.browser.context.newPage();
  await page.setViewportSize({ width: 1600, height: 1000 });
  await installProbes(page);
  await page.goto(variant.url("/unauthorized"));
  await page.evaluate(() => localStorage.clear());
  return page;
}

/** One cell on a fresh page; a cell that fails is reported and leaves the others to run. */
async function cell(
  variant: Variant,
  label: string,
  run: (page: Page) => Promise<void>,
  list = false,
) {
  let page: Page | null = null;
  try {
    // Opening the page is part of the cell: a page that does not load fails this cell alone.
    page = await freshPage(variant);
    wholeList = list;
    await run(page);
  } catch (error) {
    console.error(`${label} (${variant.name}) failed:`, error);
  } finally {
    await page?.close({ runBeforeUnload: false });
  }
}

async function measure(
  variant: Variant,
  results: Results,
  templates: Map<number, string>,
) {
  const v = variant.name;
  if (ONLY.includes("wallboard"))
    for (const agents of AGENTS)
      for (const rate of RATES)
        await cell(
          variant,
          `wallboard ${agents} agents at ${rate}/s`,
          async (page) => {
            const figures = await runWallboard(
              page,
              variant.url,
              variant.realtime,
              agents,
              rate,
              STREAM_SECONDS,
            );
            const at = `${agents}|${rate}`;
            results.add(v, at, "lagMax", figures.lagMax);
            results.add(v, at, "lagMedian", figures.lagMedian);
            results.add(v, at, "fps", figures.fps);
            results.add(v, at, "key", figures.key);
            results.add(v, `${agents}`, "pushKiB", figures.pushKiB);
          },
        );
  if (ONLY.includes("chat")) {
    for (const count of MESSAGES)
      await cell(variant, `chat of ${count} messages`, async (page) => {
        const figures = await runChat(page, variant.url, count);
        results.add(v, `${count}`, "open", figures.open);
        results.add(v, `${count}`, "key", figures.key);
      });
    for (const rows of LIST_ROWS)
      await cell(
        variant,
        `chat list of ${rows} rows`,
        async (page) =>
          results.add(
            v,
            `${rows}`,
            "select",
            await runChatList(page, variant.url, rows),
          ),
        true,
      );
  }
  if (ONLY.includes("flow"))
    for (const size of FLOW_SIZES)
      await cell(variant, `flow of ${size} nodes`, async (page) => {
        const figures = await runFlow(page, variant.url, templates.get(size)!);
        results.add(v, `${size}`, "add", figures.add);
        results.add(v, `${size}`, "addLongest", figures.addLongest);
        results.add(v, `${size}`, "importLongest", figures.importLongest);
        results.add(v, `${size}`, "importBusy", figures.importBusy);
      });
}

function report(results: Results, variants: string[]): string {
  const latest = variants[variants.length - 1]!;
  const agentRows = AGENTS.map((agents): [string, string] => {
    const kib = results.median(latest, `${agents}`, "pushKiB");
    return [
      `${agents}`,
      `${agents} agents (${kib === null ? "?" : Math.round(kib)} KiB)`,
    ];
  });
  const rateColumns = RATES.map((rate): [string, string] => [
    `${rate}`,
    `${rate} pushes/s`,
  ]);
  const wall = (title: string, metric: string, format: Format) =>
    table(results, variants, title, agentRows, rateColumns, (row, column) => ({
      cell: `${row}|${column}`,
      metric,
      format,
    }));
  const sized = (
    title: string,
    sizes: number[],
    unit: string,
    columns: [string, string, Format][],
  ) =>
    table(
      results,
      variants,
      title,
      sizes.map((size) => [`${size}`, `${size} ${unit}`]),
      columns.map(([metric, label]) => [metric, label]),
      (row, column) => ({
        cell: row,
        metric: column,
        format: columns.find(([metric]) => metric === column)![2],
      }),
    );
  return [
    `Medians of ${ROUNDS} rounds${variants.length > 1 ? ` (${variants.join(" → ")})` : ""}; wallboard pushes for ${STREAM_SECONDS} s a cell.`,
    wall(
      "Wallboard: longest delay from a push being sent to the page showing it",
      "lagMax",
      ms,
    ),
    wall(
      "Wallboard: median delay from a push being sent to the page showing it",
      "lagMedian",
      ms,
    ),
    wall("Wallboard: frames a second while pushed", "fps", fps),
    wall(
      "Wallboard: keystroke to paint in a widget filter while pushed",
      "key",
      ms,
    ),
    sized("Chat conversation", MESSAGES, "messages", [
      ["open", "open (click to last message)", ms],
      ["key", "composer keystroke to paint", ms],
    ]),
    sized("Chat list", LIST_ROWS, "rows", [
      ["select", "click to painted selection", ms],
    ]),
    sized("Flow editor", FLOW_SIZES, "nodes", [
      ["add", "add node (click to idle)", ms],
      ["addLongest", "longest task adding", ms],
      ["importLongest", "longest task importing", ms],
      ["importBusy", "import busy", ms],
    ]),
  ].join("\n\n");
}

it("screens under load", { timeout: 3_600_000 }, async () => {
  const variants = [
    ...(BEFORE ? [await startVariant("before", BEFORE)] : []),
    await startVariant(BEFORE ? "after" : "this build", CURRENT),
  ];
  const templates = new Map(FLOW_SIZES.map((size) => [size, flowOfSize(size)]));
  const results = new Results();
  try {
    for (let round = 0; round < ROUNDS; round += 1)
      for (const variant of round % 2 ? [...variants].reverse() : variants)
        await measure(variant, results, templates);
  } finally {
    for (const variant of variants) {
      await variant.browser.close();
      await variant.realtime.close();
      await variant.server.close();
    }
  }
  console.log(
    `\n${report(
      results,
      variants.map((variant) => variant.name),
    )}\n`,
  );
});
