/** A company as the list and details requests answer it. */
export interface Company {
  id: number;
  name: string;
  identifier: string;
  phone_number?: string | null;
  fax_number?: string | null;
  address_line1?: string | null;
  address_line2?: string | null;
  city?: string | null;
  state_identifier?: string | null;
  zip?: string | null;
  created: string;
  link?: string | null;
  remote_access: boolean;
  remote_access_license_count?: number;
  device_count?: number;
  user_count?: number;
  client_survey_score?: number | null;
  client_survey_response_count?: number;
  call_me: boolean;
  restrict_registration: boolean;
  restrict_login: boolean;
  restrict_as_default: boolean;
  has_restrictions: boolean;
  company_team?: TeamMember[];
  has_smtp_errors?: boolean;
  smtp_error_count?: number;
  last_smtp_error?: string | null;
}

export interface TeamMember {
  name: string;
  role: string;
  email?: string | null;
}

export type CompanyFlags = Pick<Company, "call_me" | "remote_access" | "restrict_registration" | "restrict_login" | "restrict_as_default">;

/** A company found in the PSA by the import search. */
export interface PsaCompany {
  id: number;
  name?: string | null;
  identifier?: string | null;
  addressLine1?: string | null;
  addressLine2?: string | null;
  city?: string | null;
  state?: string | null;
  zip?: string | null;
}

export interface BoardPreference {
  id: number;
  default_board: number | null;
  visible_boards: number[];
  default_board_detail?: { name: string } | null;
}

export interface BoardPreferenceBody {
  default_board: number | null;
  visible_boards: number[];
}

export interface AvailableBoard {
  id: number;
  name: string;
}

/** One remote-access licence line of a company as the back end keeps it. */
export interface AgreementAddition {
  id: number;
  company_id: number;
  product_name: string;
  current_quantity: number;
  connectwise_addition_id?: string | number | null;
  agreement_id?: number | null;
}

export interface PsaAgreement {
  id: number;
  name: string;
  type?: { name: string } | null;
}

export interface PsaAgreementAddition {
  id: number;
  description?: string | null;
  product?: { name: string } | null;
  quantity: number;
  agreement_id?: number | null;
}

export interface ImportAnswer {
  success?: boolean;
  company_id?: number;
  detail?: string;
}
