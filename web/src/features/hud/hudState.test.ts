import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { DEFAULT_LAYOUTS, DEFAULT_WIDGETS } from "./hudDefaults";
import { readStoredLayouts, readStoredTabs, SAVED_LAYOUTS_KEY, TABS_KEY } from "./hudStorage";
import type { HudWidget } from "./hudTypes";
import { parseRotationInterval } from "./rotation";
import { initialHistory, recordEdit, undo, undoHint, type UndoHistory } from "./undoHistory";

const widgetsOf = (count: number): HudWidget[] => Array.from({ length: count }, (_, i) => ({ id: `w${i}`, title: `W${i}`, type: "stats" }));

describe("undo history", () => {
  it("undoes two edits back to the start and then offers nothing", () => {
    let history = initialHistory(DEFAULT_LAYOUTS, widgetsOf(0), 0);
    history = recordEdit(history, DEFAULT_LAYOUTS, widgetsOf(0), "Add stats widget", 1);
    history = recordEdit(history, DEFAULT_LAYOUTS, widgetsOf(1), "Add alerts widget", 2);
    expect(undoHint(history)).toBe("Undo: Add alerts widget (2 edits available)");
    const first = undo(history)!;
    expect(first.restore.widgets).toHaveLength(1);
    expect(undoHint(first.history)).toBe("Undo: Add stats widget (1 edit available)");
    const second = undo(first.history)!;
    expect(second.restore.widgets).toHaveLength(0);
    expect(undo(second.history)).toBeNull();
    expect(undoHint(second.history)).toBe("Nothing to undo");
  });

  it("keeps the last 20 entries, drops the undone ones on a new edit and copies deeply", () => {
    let history: UndoHistory = initialHistory(DEFAULT_LAYOUTS, [], 0);
    for (let edit = 1; edit <= 21; edit += 1) history = recordEdit(history, DEFAULT_LAYOUTS, widgetsOf(edit), `Edit ${edit}`, edit);
    expect(history.entries).toHaveLength(20);
    expect(history.index).toBe(19);
    expect(history.entries[0]!.action).toBe("Edit 2");

    const undone = undo(undo(history)!.history)!.history;
    const widgets = widgetsOf(1);
    const branched = recordEdit(undone, DEFAULT_LAYOUTS, widgets, "New", 99);
    expect(branched.entries.map((entry) => entry.action).slice(-2)).toEqual(["Edit 19", "New"]);
    widgets[0]!.title = "changed";
    expect(branched.entries.at(-1)!.widgets[0]!.title).toBe("W0");
  });
});

describe("rotation interval", () => {
  it.each([
    ["2", 5],
    ["45", 45],
    ["abc", 30],
    ["", 30],
    ["999", 300],
  ])("%s becomes %i", (typed, seconds) => expect(parseRotationInterval(typed)).toBe(seconds));
});

describe("stored tabs and layouts", () => {
  const goodTab = { id: "main", name: "Main", widgets: DEFAULT_WIDGETS, layouts: DEFAULT_LAYOUTS, createdAt: "2026-01-01T00:00:00Z" };
  let error: ReturnType<typeof vi.spyOn>;
  beforeEach(() => {
    localStorage.clear();
    error = vi.spyOn(console, "error").mockImplementation(() => {});
  });
  afterEach(() => error.mockRestore());

  it.each([
    ["[]", null, true],
    ["{}", null, true],
    ["null", null, true],
    ["not json", null, true],
    [JSON.stringify([{ id: "x", name: "No widgets", layouts: {} }]), null, true],
    [JSON.stringify([{ ...goodTab, layouts: [] }]), null, true],
    [JSON.stringify([goodTab]), [goodTab], false],
  ])("tabs stored as %s read as %j", (text, read, logged) => {
    localStorage.setItem(TABS_KEY, text);
    expect(readStoredTabs()).toEqual(read);
    expect(error.mock.calls.some((call: unknown[]) => call[0] === "Error loading dashboard tabs:")).toBe(logged);
  });

  it("reads nothing stored as no tabs, quietly", () => {
    expect(readStoredTabs()).toBeNull();
    expect(error).not.toHaveBeenCalled();
  });

  it.each([
    ["{}", [], true],
    ["null", [], true],
    ["[]", [], false],
    [JSON.stringify([{ id: "layout-1", name: "Wall" }]), [{ id: "layout-1", name: "Wall" }], false],
  ])("saved layouts stored as %s read as %j", (text, read, logged) => {
    localStorage.setItem(SAVED_LAYOUTS_KEY, text);
    expect(readStoredLayouts()).toEqual(read);
    expect(error.mock.calls.some((call: unknown[]) => call[0] === "Error loading saved layouts:")).toBe(logged);
  });
});
