import { describe, expect, it } from "vitest";
import { hasHolidayConditions, holidayStateOf, NEW_WORKFLOW_DEFINITION } from "./workflowDefinition";

describe("hasHolidayConditions", () => {
  it.each<[string, unknown, boolean]>([
    ["holiday in a conditional", { nodes: { c: { type: "conditional", conditions: [{ type: "time" }, { type: "holiday" }] } } }, true],
    ["holiday outside a conditional", { nodes: { c: { type: "menu", conditions: [{ type: "holiday" }] } } }, false],
    ["no conditions list", { nodes: { c: { type: "conditional" } } }, false],
    ["no nodes", {}, false],
    ["not an object", 3, false],
  ])("%s", (_name, definition, expected) => expect(hasHolidayConditions(definition)).toBe(expected));

  it("leaves the state undecided for text that does not parse", () => {
    expect(holidayStateOf("{")).toBeUndefined();
    expect(holidayStateOf(NEW_WORKFLOW_DEFINITION)).toBe(false);
  });
});
