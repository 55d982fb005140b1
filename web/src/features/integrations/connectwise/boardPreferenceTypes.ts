export interface PsaBoard {
  id: number;
  name: string;
}

export interface BoardPreferences {
  default_board: number | null;
  visible_boards: number[];
  priority_map: Record<string, string>;
}

export interface PsaPriority {
  id: number;
  name: string;
}

export const APP_PRIORITIES = ["Critical", "Urgent", "Moderate", "Standard", "Routine"] as const;
export const UNMAPPED_PRIORITY = "Standard";

export interface StatusPreference {
  status_id: number;
  status_detail?: { name?: string } | null;
  display_name: string;
  user_selectable: boolean;
}

export interface CompanyRestriction {
  id: number;
  company_name: string;
  restrict_registration: boolean;
  restrict_login: boolean;
  restrict_as_default: boolean;
  notes?: string | null;
}

export interface NewRestriction {
  company_id: number;
  restrict_registration: boolean;
  restrict_login: boolean;
  restrict_as_default: boolean;
  notes: string;
}

/** Missing members read as no default, no visible boards and no mapping. */
export const preferencesOf = (record: Partial<BoardPreferences> | null | undefined): BoardPreferences => ({
  default_board: record?.default_board ?? null,
  visible_boards: record?.visible_boards ?? [],
  priority_map: record?.priority_map ?? {},
});
