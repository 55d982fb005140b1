import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createAssignmentStore } from "./assignmentStore";

describe("assignment store", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("spaces fetches 2 s apart, the newest deferral winning, and notifies subscribers", async () => {
    const load = vi.fn(async () => ({ "4": [] }));
    const store = createAssignmentStore(load);
    const notified = vi.fn();
    store.subscribe(notified);

    await store.fetch(true);
    expect(load).toHaveBeenCalledTimes(1);
    expect(store.getSnapshot()).toMatchObject({ loaded: true, userAssignments: { "4": [] } });
    expect(notified).toHaveBeenCalled();

    await vi.advanceTimersByTimeAsync(500);
    await store.fetch(true);
    await vi.advanceTimersByTimeAsync(1000);
    await store.fetch(true);
    await vi.advanceTimersByTimeAsync(499);
    expect(load).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(load).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(5000);
    expect(load).toHaveBeenCalledTimes(2);
  });

  it("never runs two fetches and does nothing without the manage permission", async () => {
    let finish!: () => void;
    const load = vi.fn(() => new Promise<Record<string, never>>((done) => (finish = () => done({}))));
    const store = createAssignmentStore(load);
    await store.fetch(false);
    expect(load).not.toHaveBeenCalled();
    const running = store.fetch(true);
    await store.fetch(true);
    expect(load).toHaveBeenCalledTimes(1);
    finish();
    await running;
  });

  it("keeps the data and notes the error when a fetch fails", async () => {
    const load = vi.fn().mockResolvedValueOnce({ "1": [] }).mockRejectedValueOnce(new Error("down"));
    const store = createAssignmentStore(load);
    vi.spyOn(console, "error").mockImplementation(() => {});
    await store.fetch(true);
    await vi.advanceTimersByTimeAsync(2000);
    await store.fetch(true);
    expect(store.getSnapshot()).toMatchObject({ error: "Failed to fetch user assignments", userAssignments: { "1": [] } });
  });
});
