export interface Member {
  uuid: string;
  name: string;
  email: string;
  role: string;
  join_date: string;
  first_name?: string;
  last_name?: string;
}

export interface MemberDetails {
  id: number;
  uuid: string;
  name: string;
  email: string;
  company?: string | null;
  join_date?: string | null;
  role: string;
  custom_role?: string | null;
}

/** Whom an impersonation acts as. */
export interface ImpersonationTarget {
  uuid: string;
  first_name?: string | null;
  last_name?: string | null;
  email: string;
}
