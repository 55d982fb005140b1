import { describe, expect, it } from "vitest";
import { definitionState, hasHolidayConditions, workflowSaveRefusal } from "./workflowRules";

const holidayFlow = JSON.stringify({ nodes: { check: { type: "conditional", conditions: [{ type: "time" }, { type: "holiday" }] } } });

describe("hasHolidayConditions", () => {
  it.each<[string, unknown, boolean]>([
    ["holiday in a conditional", JSON.parse(holidayFlow), true],
    ["holiday outside a conditional", { nodes: { c: { type: "menu", conditions: [{ type: "holiday" }] } } }, false],
    ["no conditions list", { nodes: { c: { type: "conditional" } } }, false],
    ["no nodes", {}, false],
    ["not an object", 3, false],
  ])("%s", (_name, definition, expected) => expect(hasHolidayConditions(definition)).toBe(expected));
});

describe("definitionState", () => {
  it.each<[string, boolean, boolean]>([
    ["", true, false],
    [holidayFlow, true, true],
    ["{", false, false],
  ])("%j", (text, valid, holidays) => expect(definitionState(text)).toMatchObject({ valid, holidays }));
});

describe("workflowSaveRefusal", () => {
  it.each<[string, string, string | null]>([
    [" ", "{", "Workflow name is required"],
    ["Main", "{", "Invalid JSON definition"],
    ["Main", "{}", "Workflow definition cannot be empty"],
    ["Main", "", "Workflow definition cannot be empty"],
    ["Main", "null", "Workflow definition cannot be empty"],
    ["Main", "[]", "Invalid JSON definition"],
    ["Main", '[{"nodes": {}}]', "Invalid JSON definition"],
    ["Main", "5", "Invalid JSON definition"],
    ["Main", '"flow"', "Invalid JSON definition"],
    ["Main", "true", "Invalid JSON definition"],
    ["Main", '{"nodes": {}}', null],
  ])("%j with %j", (name, text, refusal) => expect(workflowSaveRefusal(name, text)).toBe(refusal));
});
