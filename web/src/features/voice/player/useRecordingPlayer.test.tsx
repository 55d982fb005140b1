import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useRecordingPlayer } from "./useRecordingPlayer";

let made: string[];
let released: string[];

beforeEach(() => {
  made = [];
  released = [];
  let next = 0;
  vi.spyOn(URL, "createObjectURL").mockImplementation(() => {
    const address = `blob:recording-${++next}`;
    made.push(address);
    return address;
  });
  vi.spyOn(URL, "revokeObjectURL").mockImplementation((address) => void released.push(address));
  vi.spyOn(HTMLMediaElement.prototype, "play").mockResolvedValue(undefined);
  vi.spyOn(HTMLMediaElement.prototype, "pause").mockImplementation(() => undefined);
  vi.spyOn(HTMLMediaElement.prototype, "load").mockImplementation(() => undefined);
});
afterEach(() => vi.restoreAllMocks());

const file = () => vi.fn((_signal: AbortSignal) => Promise.resolve(new Blob(["RIFF"])));

describe("useRecordingPlayer", () => {
  it("fetches nothing before Play and once on it", async () => {
    const load = file();
    const { result } = renderHook(() => useRecordingPlayer());
    expect(load).not.toHaveBeenCalled();
    await act(() => result.current.toggle("a-call", load));
    await act(() => result.current.toggle("a-call", load));
    await act(() => result.current.toggle("a-call", load));
    expect(load).toHaveBeenCalledTimes(1);
    expect(made).toEqual(["blob:recording-1"]);
  });

  it("releases the address when another recording replaces it, on stop and on leaving", async () => {
    const { result, unmount } = renderHook(() => useRecordingPlayer());
    await act(() => result.current.toggle("a-call", file()));
    await act(() => result.current.toggle("b-call", file()));
    expect(released).toEqual(["blob:recording-1"]);
    act(() => result.current.stop());
    expect(released).toEqual(["blob:recording-1", "blob:recording-2"]);
    expect(result.current.state.key).toBeNull();
    await act(() => result.current.toggle("c-call", file()));
    unmount();
    expect(released).toEqual(["blob:recording-1", "blob:recording-2", "blob:recording-3"]);
  });

  it("cancels a fetch that a newer one overtakes, silently", async () => {
    let firstSignal: AbortSignal | undefined;
    const slow = vi.fn((signal: AbortSignal) => {
      firstSignal = signal;
      return new Promise<Blob>(() => undefined);
    });
    const { result } = renderHook(() => useRecordingPlayer());
    void act(() => void result.current.toggle("a-call", slow));
    await act(() => result.current.toggle("b-call", file()));
    expect(firstSignal?.aborted).toBe(true);
    expect(result.current.state.key).toBe("b-call");
    expect(made).toEqual(["blob:recording-1"]);
  });
});
