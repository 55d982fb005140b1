import { describe, expect, it } from "vitest";
import { edgeShowsAddButton, interactiveEdgeGeometry } from "./edgeRules";

describe("edgeShowsAddButton", () => {
  it.each([
    ["start", "end", undefined, true],
    ["start", "end", { showButton: false }, false],
    ["nodeConnector-1", "end", { showButton: true }, true],
    ["timeRule-1", "timeRule-1-x", { isChildEdge: true }, false],
    ["ring-1", "callEnds-2", {}, false],
    ["nodeConnector-1", "ring-2", {}, false],
    ["start", "timeRule-1-business-hours", {}, false],
    ["start", "timeRule-1-any-other-time", {}, false],
    ["start", "x-branch-2", {}, false],
    ["timeRule-1-connector", "end", {}, false],
    ["voicemail-1", "audioPlayer-2", {}, true],
  ])("%s -> %s with %j: %s", (source, target, data, shown) => {
    expect(edgeShowsAddButton(source, target, data)).toBe(shown);
  });
});

describe("interactiveEdgeGeometry", () => {
  it("goes down, across and down with the button 60 px below the source", () => {
    const geometry = interactiveEdgeGeometry(100, 0, 300, 400);
    expect(geometry.path).toBe("M 100 8 L 100 200 L 300 200 L 300 392");
    expect([geometry.buttonX, geometry.buttonY]).toEqual([100, 68]);
  });

  it("keeps the button 10 px short of the half-way height on a short edge", () => {
    const geometry = interactiveEdgeGeometry(0, 0, 0, 96);
    expect(geometry.buttonY).toBe(8 + (48 - 8 - 10));
  });
});
