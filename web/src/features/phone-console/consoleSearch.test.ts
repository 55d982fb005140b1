import { describe, expect, it } from "vitest";
import { consoleView, mergeConsoleSearch, type ConsoleSearch, type ConsoleSearchChanges } from "./consoleSearch";

describe("mergeConsoleSearch", () => {
  it.each<[string, ConsoleSearch, ConsoleSearchChanges, ConsoleSearch]>([
    ["opens a workflow by id as text", { tab: "workflows" }, { workflowId: 5, creating: null }, { tab: "workflows", workflowId: "5" }],
    ["leaving workflows drops its editor", { tab: "workflows", workflowId: "5" }, { tab: "queues" }, { tab: "queues" }],
    [
      "leaving drops only its own creating",
      { tab: "queues", creating: "queue", workflowId: "5" },
      { tab: "workflows" },
      { tab: "workflows", workflowId: "5" },
    ],
    ["configuration is an absent tab", { tab: "agents", agentId: "3", creating: "agent" }, { tab: null }, {}],
    ["staying keeps the id", { tab: "workflows", workflowId: "5" }, { tab: "workflows" }, { tab: "workflows", workflowId: "5" }],
    [
      "New clears the open id",
      { tab: "agents", agentId: "3" },
      { creating: "agent", agentId: undefined },
      { tab: "agents", creating: "agent" },
    ],
    [
      "keys without a tab change stay",
      { tab: "workflows", queueId: "2" },
      { workflowId: 1 },
      { tab: "workflows", queueId: "2", workflowId: "1" },
    ],
  ])("%s", (_name, current, changes, expected) => {
    expect(mergeConsoleSearch(current, changes)).toEqual(expected);
  });
});

describe("consoleView", () => {
  it.each<[ConsoleSearch, Partial<ReturnType<typeof consoleView>>]>([
    [{}, { tab: "configuration", workflowId: null }],
    [{ tab: "nonsense" }, { tab: "configuration" }],
    [
      { tab: "workflows", workflowId: "12" },
      { tab: "workflows", workflowId: 12 },
    ],
    [{ tab: "workflows", workflowId: "1.5" }, { workflowId: null }],
    [
      { tab: "queues", creating: "queue" },
      { tab: "queues", creatingQueue: true, creatingWorkflow: false },
    ],
  ])("%j", (search, view) => expect(consoleView(search)).toMatchObject(view));
});
