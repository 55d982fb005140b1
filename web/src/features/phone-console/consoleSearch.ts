export type ConsoleTab = "configuration" | "workflows" | "queues" | "agents" | "calllogs" | "audio";

/** The console's address-bar keys, stored as text. */
export interface ConsoleSearch {
  tab?: string;
  workflowId?: string;
  queueId?: string;
  agentId?: string;
  creating?: string;
}

export type ConsoleSearchChanges = { [K in keyof ConsoleSearch]?: string | number | null };

// Leaving a tab drops the editor it had open.
const TAB_KEYS: [tab: string, id: keyof ConsoleSearch, creating: string][] = [
  ["workflows", "workflowId", "workflow"],
  ["queues", "queueId", "queue"],
  ["agents", "agentId", "agent"],
];

/** Merges changes into the search: empty values remove their key, others are kept as text. */
export function mergeConsoleSearch(current: ConsoleSearch, changes: ConsoleSearchChanges): ConsoleSearch {
  const next: Record<string, string> = {};
  for (const [key, value] of Object.entries(current)) if (value !== undefined) next[key] = value;
  for (const [key, value] of Object.entries(changes)) {
    if (value === null || value === undefined) delete next[key];
    else next[key] = String(value);
  }
  if ("tab" in changes) {
    for (const [tab, id, creating] of TAB_KEYS) {
      if (next.tab === tab) continue;
      delete next[id];
      if (next.creating === creating) delete next.creating;
    }
  }
  return next;
}

const TABS: ConsoleTab[] = ["configuration", "workflows", "queues", "agents", "calllogs", "audio"];

/** What the page shows for a search: the tab, the open ids and what is being created. */
export function consoleView(search: ConsoleSearch) {
  const id = (text: string | undefined) => (text !== undefined && /^\d+$/.test(text) ? Number(text) : null);
  return {
    tab: (TABS.includes(search.tab as ConsoleTab) ? search.tab : "configuration") as ConsoleTab,
    workflowId: id(search.workflowId),
    queueId: id(search.queueId),
    agentId: id(search.agentId),
    creatingWorkflow: search.creating === "workflow",
    creatingQueue: search.creating === "queue",
    creatingAgent: search.creating === "agent",
  };
}
