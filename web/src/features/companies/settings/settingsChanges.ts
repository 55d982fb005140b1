import type { CompanyFlags } from "../api/companyTypes";

export interface SettingsValues {
  defaultBoard: string;
  visibleBoards: number[];
  flags: CompanyFlags;
}

const sorted = (ids: number[]) => [...ids].sort((a, b) => a - b).join(",");
const FLAG_KEYS: (keyof CompanyFlags)[] = ["call_me", "remote_access", "restrict_registration", "restrict_login", "restrict_as_default"];

/** Whether the dialog differs from what it loaded; the visible boards compare as sets. */
export function settingsChanged(baseline: SettingsValues, current: SettingsValues, pendingAdditions: number): boolean {
  return (
    pendingAdditions > 0 ||
    baseline.defaultBoard !== current.defaultBoard ||
    sorted(baseline.visibleBoards) !== sorted(current.visibleBoards) ||
    FLAG_KEYS.some((key) => baseline.flags[key] !== current.flags[key])
  );
}

export const flagsOf = (company: CompanyFlags): CompanyFlags => ({
  call_me: company.call_me,
  remote_access: company.remote_access,
  restrict_registration: company.restrict_registration,
  restrict_login: company.restrict_login,
  restrict_as_default: company.restrict_as_default,
});
