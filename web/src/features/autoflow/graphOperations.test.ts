import { afterEach, describe, expect, it, vi } from "vitest";
import { addNodeAfterConnector, addNodeOnEdge } from "./addNode";
import { deleteNodeWithJoin } from "./deleteNode";
import { startingGraph, type FlowGraph, type FlowNode } from "./flowModel";
import { flowTemplateText, parseFlowTemplate } from "./flowTemplate";
import { layoutFlow } from "./layoutFlow";
import { addTimeRuleBranch, applyTimeRuleSettings, deleteTimeRuleBranch } from "./timeRuleBranches";

const RULE = "timeRule-1000";
const withRule = () => addNodeOnEdge(startingGraph(), "edge-1", "start", "end", "timeRule", 1000);
const buttonFlags = (graph: FlowGraph) => Object.fromEntries(graph.edges.map((edge) => [edge.id, edge.data?.showButton]));
const ids = (items: { id: string }[]) => items.map((item) => item.id).sort();

afterEach(() => vi.restoreAllMocks());

describe("adding on an edge", () => {
  it("grows a time rule with its connector, both branches and six edges", () => {
    const graph = withRule();
    expect(ids(graph.nodes)).toEqual(
      ids([
        { id: "start" },
        { id: "end" },
        { id: RULE },
        { id: `${RULE}-connector` },
        { id: `${RULE}-business-hours` },
        { id: `${RULE}-any-other-time` },
      ]),
    );
    expect(buttonFlags(graph)).toEqual({
      [`start-to-${RULE}`]: true,
      [`${RULE}-to-business-hours`]: true,
      [`${RULE}-to-any-other-time`]: true,
      [`${RULE}-business-hours-to-${RULE}-connector`]: false,
      [`${RULE}-any-other-time-to-${RULE}-connector`]: false,
      [`${RULE}-connector-to-end`]: true,
    });
    const connector = graph.nodes.find((node) => node.id === `${RULE}-connector`)!;
    expect(connector.data).toMatchObject({ edgeId: `${RULE}-to-end`, sourceId: RULE, targetId: "end" });
  });

  it("keeps the button flags when a later node goes on the connector's edge", () => {
    const before = withRule();
    const after = addNodeOnEdge(before, `${RULE}-connector-to-end`, `${RULE}-connector`, "end", "voicemail", 2000);
    const flags = buttonFlags(after);
    expect(flags[`${RULE}-business-hours-to-${RULE}-connector`]).toBe(false);
    expect(flags[`${RULE}-to-any-other-time`]).toBe(true);
    expect(flags[`${RULE}-connector-to-end`]).toBeUndefined();
  });

  it("puts any other node between the ends with two fresh edges and its default settings", () => {
    const graph = addNodeOnEdge(startingGraph(), "edge-1", "start", "end", "voicemail", 5);
    expect(graph.edges.map((edge) => [edge.id, edge.source, edge.target])).toEqual([
      ["start-to-voicemail-5-5", "start", "voicemail-5"],
      ["voicemail-5-to-end-5", "voicemail-5", "end"],
    ]);
    const node = graph.nodes.find((item) => item.id === "voicemail-5")!;
    expect(node.data).toMatchObject({
      label: "Voicemail",
      canDelete: true,
      settings: { greeting: "Please leave a message after the tone", maxDuration: 60, branches: [] },
    });
  });

  it("adds after a connector in place of its outgoing edge, naming the branch id from the connector id", () => {
    const graph = addNodeAfterConnector(withRule(), `${RULE}-connector`, "ring", 3000);
    const out = graph.edges.filter((edge) => edge.source === `${RULE}-connector`);
    expect(out.map((edge) => [edge.target, edge.data?.parentBranchId])).toEqual([["ring-3000", "timeRule"]]);
    expect(graph.edges.find((edge) => edge.source === "ring-3000")?.target).toBe("end");
  });
});

describe("deleting with the gap joined", () => {
  it("takes a time rule with its branches and connector and joins start to end", () => {
    const graph = deleteNodeWithJoin(withRule(), RULE, 4000);
    expect(ids(graph.nodes)).toEqual(["end", "start"]);
    expect(graph.edges).toEqual([
      expect.objectContaining({
        id: "start-to-end-4000",
        source: "start",
        target: "end",
        data: expect.objectContaining({ showButton: true }),
      }),
    ]);
    expect(graph.predecessorId).toBe("start");
  });

  it("takes a plain node and joins its neighbours", () => {
    const two = addNodeOnEdge(
      addNodeOnEdge(startingGraph(), "edge-1", "start", "end", "ring", 1),
      "ring-1-to-end-1",
      "ring-1",
      "end",
      "voicemail",
      2,
    );
    const graph = deleteNodeWithJoin(two, "ring-1", 3);
    expect(graph.edges.map((edge) => [edge.source, edge.target]).sort()).toEqual([
      ["start", "voicemail-2"],
      ["voicemail-2", "end"],
    ]);
  });

  it("never removes start or end", () => {
    const graph = deleteNodeWithJoin(startingGraph(), "start", 1);
    expect(ids(graph.nodes)).toEqual(["end", "start"]);
  });
});

describe("time rule branches", () => {
  it("adds a branch before the catch-all with its edges, and deletes it with what hangs under it", () => {
    const added = addTimeRuleBranch(withRule(), RULE, "b2");
    const rule = added.nodes.find((node) => node.id === RULE)!;
    expect((rule.data.settings as { branches: { id: string }[] }).branches.map((branch) => branch.id)).toEqual(["business-hours", "b2"]);
    expect(buttonFlags(added)).toMatchObject({ [`${RULE}-to-b2`]: true, [`${RULE}-b2-to-${RULE}-connector`]: false });
    const hung = addNodeOnEdge(added, `${RULE}-b2-to-${RULE}-connector`, `${RULE}-b2`, `${RULE}-connector`, "voicemail", 9);
    const removed = deleteTimeRuleBranch(hung, RULE, "b2");
    expect(ids(removed.nodes)).toEqual(ids(withRule().nodes));
    expect(removed.edges.some((edge) => edge.source === `${RULE}-b2` || edge.target === "voicemail-9")).toBe(false);
  });

  it("names the rule after its first branch and each branch node after its branch", () => {
    const graph = withRule();
    const settings = { timezone: "UTC", branches: [{ id: "business-hours", title: "Weekdays", schedule: { days: [], timeSlots: [] } }] };
    const nodes = applyTimeRuleSettings(graph.nodes, RULE, settings);
    expect(nodes.find((node) => node.id === RULE)?.data.label).toBe("Weekdays");
    expect(nodes.find((node) => node.id === `${RULE}-business-hours`)?.data.label).toBe("Weekdays");
  });
});

describe("layout", () => {
  const node = (id: string): FlowNode => ({ id, type: "ring", position: { x: -1, y: -1 }, data: { label: id } });
  const edge = (source: string, target: string) => ({ id: `${source}-${target}`, source, target });

  it("centres the tree's extent on 400 with rows 200 apart and wider gaps between cousins", () => {
    const nodes = ["start", "a", "b", "a1", "a2", "b1"].map(node);
    const edges = [edge("start", "a"), edge("start", "b"), edge("a", "a1"), edge("a", "a2"), edge("b", "b1")];
    const placed = Object.fromEntries(layoutFlow(nodes, edges).map((item) => [item.id, item.position]));
    expect(placed.start!.y).toBe(50);
    expect(placed.a!.y).toBe(250);
    expect(placed.a2!.x - placed.a1!.x).toBeCloseTo(360);
    expect(placed.b1!.x - placed.a2!.x).toBeCloseTo(600);
    expect((placed.a1!.x + placed.b1!.x) / 2).toBeCloseTo(400);
    expect(placed.a1!.y).toBe(450);
  });

  it("keeps the objects of the nodes that stay in place and moves the rest", () => {
    const edges = [edge("start", "a"), edge("a", "b")];
    const first = layoutFlow(["start", "a", "b"].map(node), edges);
    const again = layoutFlow([...first, node("c")], [...edges, edge("a", "c")]);
    expect(again[0]).toBe(first[0]);
    expect(again[1]).toBe(first[1]);
    expect(again[2]).not.toBe(first[2]);
    expect(again[2]!.position.y).toBe(first[2]!.position.y);
    expect(again[2]!.position.x).not.toBe(first[2]!.position.x);
  });

  it("hangs orphans under start and keeps positions when the graph loops", () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    expect(layoutFlow([node("start"), node("lonely")], []).find((item) => item.id === "lonely")?.position).toEqual({ x: 400, y: 250 });
    const looped = [node("start"), node("a"), node("b")];
    expect(layoutFlow(looped, [edge("start", "a"), edge("a", "b"), edge("b", "a")])).toBe(looped);
    expect(error).toHaveBeenCalledWith("Layout error:", expect.anything());
  });
});

describe("template file", () => {
  it("writes the starting graph with exactly the file's keys and reads it back", () => {
    const graph = startingGraph();
    graph.nodes[0] = { ...graph.nodes[0]!, selected: true, measured: { width: 200, height: 50 } };
    const text = flowTemplateText(graph);
    const file = JSON.parse(text);
    expect(file.nodes.map((item: object) => Object.keys(item))).toEqual([
      ["id", "type", "position", "data"],
      ["id", "type", "position", "data"],
    ]);
    expect(file.nodes.map((item: FlowNode) => item.data.label)).toEqual(["Call comes in", "Call Ends"]);
    expect(file.edges).toEqual([{ id: "edge-1", source: "start", target: "end", type: "interactive", data: {} }]);
    expect(text).toContain('\n  "nodes"');
    expect(ids(parseFlowTemplate(text).nodes)).toEqual(["end", "start"]);
  });

  it.each(["not json", "{}", '{"nodes": []}', "null"])("refuses %s", (text) => {
    expect(() => parseFlowTemplate(text)).toThrow();
  });
});
