import type { Page } from "playwright-core";
import { addNodeOnEdge } from "../../web/src/features/autoflow/addNode";
import { edgeShowsAddButton } from "../../web/src/features/autoflow/edgeRules";
import {
  startingGraph,
  type AddableNodeType,
  type FlowGraph,
} from "../../web/src/features/autoflow/flowModel";
import { flowTemplateText } from "../../web/src/features/autoflow/flowTemplate";
import { fakeBackend } from "../../web/src/testing/fakeBackend/state";
import {
  ALL_ADMIN_PERMISSIONS,
  makeUser,
} from "../../web/src/testing/fakeBackend/users";
import { resetProbes } from "./probes";
import { random } from "./wallboard";

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const TYPES: AddableNodeType[] = [
  "ring",
  "audioMessage",
  "voicemail",
  "audioPlayer",
  "ring",
  "audioMessage",
  "voicemail",
  "timeRule",
];

/** A flow of at least `size` nodes built the way a user builds one: nodes added on random edges, every eighth a time rule. */
export function flowOfSize(size: number): string {
  const next = random(11);
  let graph: FlowGraph = startingGraph();
  let clock = 1_700_000_000_000;
  while (graph.nodes.length < size) {
    const open = graph.edges.filter((edge) =>
      edgeShowsAddButton(edge.source, edge.target, edge.data),
    );
    const edge = open[Math.floor(next() * open.length)]!;
    const type = TYPES[Math.floor(next() * TYPES.length)]!;
    clock += 1;
    graph = addNodeOnEdge(
      graph,
      edge.id,
      edge.source,
      edge.target,
      type,
      clock,
    );
  }
  return flowTemplateText(graph);
}

export interface FlowFigures {
  importLongest: number;
  importBusy: number;
  add: number | null;
  addLongest: number;
}

/** Imports a flow of `size` nodes, then adds a Ring node on a visible edge. */
export async function runFlow(
  page: Page,
  url: (path: string) => string,
  template: string,
): Promise<FlowFigures> {
  fakeBackend.me = makeUser("ADMIN", [
    ...ALL_ADMIN_PERMISSIONS,
    "autoflows_view",
  ]);
  await page.evaluate(
    (user) => localStorage.setItem("user", user),
    JSON.stringify(fakeBackend.me),
  );
  await page.goto(url("/dashboard/admin/autoflow"));
  await page.getByTestId("flow-node-start").waitFor({ timeout: 60_000 });
  await pause(800);
  await resetProbes(page);
  const importAt = await page.evaluate(() => performance.now());
  await page.getByTestId("template-file").setInputFiles({
    name: "flow.json",
    mimeType: "application/json",
    buffer: Buffer.from(template),
  });
  await page.waitForFunction(
    () => document.querySelectorAll(".react-flow__node").length > 2,
    undefined,
    { timeout: 60_000 },
  );
  await pause(2500);
  const imported = await page.evaluate((from) => {
    const tasks = window.__bench.longTasks.filter(
      (task) => task.start >= from - 5,
    );
    const firstFull = window.__bench.frames.find((time) => time > from) ?? from;
    return {
      longest: Math.max(0, ...tasks.map((task) => task.duration)),
      busy: Math.max(
        firstFull - from,
        ...tasks.map((task) => task.start + task.duration - from),
      ),
    };
  }, importAt);

  // A "+" inside the window, away from the controls, whose menu adds the node.
  const target = await page.evaluate(() => {
    const buttons = [
      ...document.querySelectorAll<HTMLElement>("[data-edge]"),
    ].map((button) => button.getBoundingClientRect());
    const inside = buttons.find(
      (box) =>
        box.top > 150 &&
        box.bottom < window.innerHeight - 150 &&
        box.left > 350 &&
        box.right < window.innerWidth - 100,
    );
    return inside
      ? { x: inside.left + inside.width / 2, y: inside.top + inside.height / 2 }
      : null;
  });
  if (!target)
    return {
      importLongest: imported.longest,
      importBusy: imported.busy,
      add: null,
      addLongest: 0,
    };
  await page.mouse.click(target.x, target.y);
  await page.getByRole("menuitem", { name: "Ring", exact: true }).waitFor();
  await pause(300);
  await resetProbes(page);
  const before = await page.evaluate(() => Date.now());
  await page.evaluate((since) => {
    window.__bench.watch = () =>
      [...document.querySelectorAll(".react-flow__node")].some(
        (node) =>
          Number(
            /^ring-(\d+)$/.exec(node.getAttribute("data-id") ?? "")?.[1],
          ) >= since,
      )
        ? "added"
        : "";
  }, before);
  await page.getByRole("menuitem", { name: "Ring", exact: true }).click();
  await pause(2000);
  const added = await page.evaluate(() => {
    const bench = window.__bench;
    const clickAt = bench.clickAt;
    const shown = bench.seen.find((entry) => entry.value === "added");
    bench.watch = null;
    if (!shown) return { add: null, longest: 0 };
    // Idle: the first frame after the node showed that followed its predecessor within 20 ms.
    const frames = bench.frames.filter((time) => time >= shown.at - 1);
    const calm =
      frames.find(
        (time, index) => index > 0 && time - frames[index - 1]! <= 20,
      ) ?? shown.at;
    const tasks = bench.longTasks.filter((task) => task.start >= clickAt - 5);
    return {
      add: calm - clickAt,
      longest: Math.max(0, ...tasks.map((task) => task.duration)),
    };
  });
  return {
    importLongest: imported.longest,
    importBusy: imported.busy,
    add: added.add,
    addLongest: added.longest,
  };
}
