export interface Guest {
  uuid: string;
  name: string;
  email: string;
  join_date: string;
}

export interface CompanyChoice {
  id: number;
  name: string;
}

export interface Interpretation {
  icon: string;
  message: string;
  consequence: string;
  severity: string;
}

export interface GuestReport {
  summary: string;
  recommendations: { type: string; message: string }[];
  member_analysis: {
    interpretation: Interpretation;
    regular_member?: { name: string; office_email: string } | null;
    total_members: number;
  };
  contact_analysis: {
    interpretation: Interpretation;
    contacts: { name: string; communication_type: string; company_interpretation: Interpretation }[];
  };
  domain_analysis: {
    interpretation: Interpretation;
    company_match?: {
      company_name: string;
      method: string;
      confidence: string | number;
      supporting_contacts: string | number;
      note?: string;
    } | null;
  };
  restriction_analysis: {
    interpretation: Interpretation;
    associated_companies: {
      interpretation: Interpretation;
      restrictions: { restrict_registration: boolean; restrict_login: boolean; restrict_as_default: boolean };
    }[];
  };
  user_info: { created: string; user_type: string; primary_contact?: { name: string } | null; primary_company?: { name: string } | null };
}
