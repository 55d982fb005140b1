import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { fetchesOnMount, SeatSummaryLoader, type SeatSummaryState } from "./seatSummaryLoader";
import type { BillingSummary } from "./types";

function deferred() {
  let resolve!: (value: BillingSummary) => void;
  const promise = new Promise<BillingSummary>((done) => (resolve = done));
  return { promise, resolve };
}

describe("seat summary loader", () => {
  let states: SeatSummaryState[];
  let answers: ReturnType<typeof deferred>[];
  let loader: SeatSummaryLoader;
  const load = vi.fn(() => {
    const answer = deferred();
    answers.push(answer);
    return answer.promise;
  });

  beforeEach(() => {
    vi.useFakeTimers();
    states = [];
    answers = [];
    load.mockClear();
    loader = new SeatSummaryLoader(load, (state) => states.push(state));
  });
  afterEach(() => vi.useRealTimers());

  const last = () => states.at(-1)!;

  it("drops an answer that arrives after a newer fetch started", async () => {
    const first = loader.fetch();
    const second = loader.fetch();
    answers[1]!.resolve({ in_use_slots: 2 });
    await second;
    answers[0]!.resolve({ in_use_slots: 9 });
    await first;
    expect(last().billingSummary?.in_use_slots).toBe(2);
    expect(last().loading).toBe(false);
  });

  it.each([
    ["no fetch before", null, 300, 300],
    ["a fetch began 400 ms ago", 400, 300, 750],
    ["a fetch began 400 ms ago, long delay", 400, 1000, 1000],
    ["a fetch began 600 ms ago", 600, 300, 300],
  ])("refresh waits: %s", async (_name, sinceFetch, delay, expectedWait) => {
    if (sinceFetch !== null) {
      void loader.fetch();
      answers[0]!.resolve({});
      await vi.advanceTimersByTimeAsync(sinceFetch);
    }
    const before = load.mock.calls.length;
    loader.refresh(undefined, delay);
    await vi.advanceTimersByTimeAsync(expectedWait - 1);
    expect(load.mock.calls.length).toBe(before);
    await vi.advanceTimersByTimeAsync(1);
    expect(load.mock.calls.length).toBe(before + 1);
  });

  it("a second refresh replaces a pending one", async () => {
    loader.refresh();
    await vi.advanceTimersByTimeAsync(200);
    loader.refresh();
    await vi.advanceTimersByTimeAsync(299);
    expect(load).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(load).toHaveBeenCalledTimes(1);
  });
});

describe("fetch when the provider mounts", () => {
  it.each([
    [true, false, "/dashboard/remote", true],
    [true, false, "/dashboard/billing/history", true],
    [true, true, "/dashboard/remote", false],
    [false, false, "/dashboard/remote", false],
    [true, false, "/dashboard/support", false],
  ])("manager %s, loaded %s, at %s", (canManage, loaded, path, expected) => {
    expect(fetchesOnMount(canManage, loaded, path)).toBe(expected);
  });
});
