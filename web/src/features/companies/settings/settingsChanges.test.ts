import { describe, expect, it } from "vitest";
import { settingsChanged, type SettingsValues } from "./settingsChanges";

const baseline: SettingsValues = {
  defaultBoard: "3",
  visibleBoards: [3, 1, 2],
  flags: { call_me: true, remote_access: false, restrict_registration: false, restrict_login: true, restrict_as_default: false },
};

describe("settings change detection", () => {
  it.each<[string, Partial<SettingsValues>, number, boolean]>([
    ["nothing touched", {}, 0, false],
    ["the same boards in another order", { visibleBoards: [1, 2, 3] }, 0, false],
    ["a board more", { visibleBoards: [1, 2, 3, 4] }, 0, true],
    ["a board swapped", { visibleBoards: [1, 2, 4] }, 0, true],
    ["another default", { defaultBoard: "none" }, 0, true],
    ["remote access switched", { flags: { ...baseline.flags, remote_access: true } }, 0, true],
    ["a pending addition", {}, 1, true],
  ])("%s", (_, change, pending, changed) => {
    expect(settingsChanged(baseline, { ...baseline, ...change }, pending)).toBe(changed);
  });
});
