import { renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { useObjectUrls } from "./useObjectUrls";

describe("useObjectUrls", () => {
  afterEach(() => vi.restoreAllMocks());

  it("releases an address when it is replaced or removed, and the rest on unmount, each once", () => {
    let made = 0;
    vi.spyOn(URL, "createObjectURL").mockImplementation(() => `blob:${++made}`);
    const revoke = vi.spyOn(URL, "revokeObjectURL").mockImplementation(() => {});
    const { result, unmount } = renderHook(() => useObjectUrls());
    const first = result.current.create(new Blob(["a"]));
    const second = result.current.create(new Blob(["b"]));
    result.current.release(first);
    result.current.release(first);
    result.current.release("/audio/welcome.mp3");
    expect(revoke.mock.calls).toEqual([[first]]);
    unmount();
    expect(revoke.mock.calls).toEqual([[first], [second]]);
  });
});
