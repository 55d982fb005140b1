import type { CompanyRestriction, NewRestriction, StatusPreference } from "./boardPreferenceTypes";

/**
 * The ticket area's operations these tabs use (board statuses and company restrictions). The ticket
 * area owns them; the page receives them so that it never builds those requests itself.
 */
export interface PsaOperations {
  getBoardStatusPreferences(boardId: number): Promise<unknown>;
  getRestrictedCompanies(): Promise<unknown>;
  addRestrictedCompany(body: NewRestriction): Promise<unknown>;
  removeRestrictedCompany(id: number): Promise<unknown>;
}

export const asStatusList = (answer: unknown) => (Array.isArray(answer) ? (answer as StatusPreference[]) : []);
export const asRestrictions = (answer: unknown) => (Array.isArray(answer) ? (answer as CompanyRestriction[]) : []);
