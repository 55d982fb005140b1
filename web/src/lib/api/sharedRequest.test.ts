import { afterEach, describe, expect, it, vi } from "vitest";
import { forgetSharedRequests, sharedRequest } from "./sharedRequest";

describe("sharedRequest", () => {
  afterEach(() => {
    vi.useRealTimers();
    forgetSharedRequests();
  });

  it("asks once for callers while the request runs and shortly after it answered, then again", async () => {
    vi.useFakeTimers();
    const load = vi.fn(async () => "record");
    const first = sharedRequest("k", load, 1000);
    const second = sharedRequest("k", load, 1000);
    expect(await Promise.all([first, second])).toEqual(["record", "record"]);
    await sharedRequest("k", load, 1000);
    expect(load).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(1000);
    await sharedRequest("k", load, 1000);
    expect(load).toHaveBeenCalledTimes(2);
    await sharedRequest("other", load, 1000);
    expect(load).toHaveBeenCalledTimes(3);
  });

  it("hands a failure to the waiting callers and asks again for the next", async () => {
    const load = vi.fn().mockRejectedValueOnce(new Error("down")).mockResolvedValueOnce("record");
    const waiting = [sharedRequest("k", load), sharedRequest("k", load)];
    for (const answer of waiting) await expect(answer).rejects.toThrow("down");
    await expect(sharedRequest("k", load)).resolves.toBe("record");
    expect(load).toHaveBeenCalledTimes(2);
  });
});
