import { act, renderHook } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { useDraft } from "./useDraft";

describe("useDraft", () => {
  it("keeps one text per key, finds it again after unmounting and forgets it when emptied", () => {
    const first = renderHook(({ key }) => useDraft(key), { initialProps: { key: "ticket:1" } });
    act(() => first.result.current[1]("Rebooted, still down"));
    first.rerender({ key: "ticket:2" });
    expect(first.result.current[0]).toBe("");
    act(() => first.result.current[1]((current) => `${current}Which floor?`));
    first.unmount();

    const again = renderHook(({ key }) => useDraft(key), { initialProps: { key: "ticket:1" } });
    expect(again.result.current[0]).toBe("Rebooted, still down");
    act(() => again.result.current[1](""));
    again.rerender({ key: "ticket:2" });
    expect(again.result.current[0]).toBe("Which floor?");
    again.rerender({ key: "ticket:1" });
    expect(again.result.current[0]).toBe("");
  });

  it("writes through a setter taken before the key changed to the draft it was taken for", () => {
    const hook = renderHook(({ key }) => useDraft(key), { initialProps: { key: "chat:1" } });
    const restoreFirst = hook.result.current[1];
    hook.rerender({ key: "chat:2" });
    act(() => restoreFirst("Sending failed, kept"));
    expect(hook.result.current[0]).toBe("");
    hook.rerender({ key: "chat:1" });
    expect(hook.result.current[0]).toBe("Sending failed, kept");
  });
});
