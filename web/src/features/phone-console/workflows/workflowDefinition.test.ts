import { describe, expect, it } from "vitest";
import { holidayStateOf, NEW_WORKFLOW_DEFINITION } from "./workflowDefinition";

describe("holidayStateOf", () => {
  it("leaves the state undecided for text that does not parse", () => {
    expect(holidayStateOf("{")).toBeUndefined();
    expect(holidayStateOf(NEW_WORKFLOW_DEFINITION)).toBe(false);
  });
});
