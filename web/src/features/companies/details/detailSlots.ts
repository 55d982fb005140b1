import type { ReactNode } from "react";
import type { Company } from "../api/companyTypes";

/** A company's survey score for one respondent role. */
export interface CompanyScore {
  overall: number | null;
  by_category: Record<string, number>;
  response_count: number;
}

export type RespondentRole = "client" | "tech";

/**
 * Pieces other areas own, handed in by the route: the survey score call and responses table,
 * the device assignment dialog of a user, and the company email account dialog. Without one the view leaves that part out.
 */
export interface DetailsSlots {
  getCompanyScore?: (companyId: number, role: RespondentRole) => Promise<CompanyScore>;
  renderSurveyResponses?: (scope: {
    companyId: number;
    respondentRole: RespondentRole;
    title: string;
    hiddenColumns: string[];
  }) => ReactNode;
  /** The dialog that assigns devices to one user; `onBeforeAssign` answers false to stop. */
  renderUserDeviceAssignment?: (props: {
    userId: number;
    userName: string;
    companyId: number;
    open: boolean;
    onOpenChange: (open: boolean) => void;
    onComplete: () => void;
    onBeforeAssign: (deviceId: number, deviceName: string) => Promise<boolean>;
  }) => ReactNode;
  renderEmailAccountDialog?: (props: { company: Company; open: boolean; onOpenChange: (open: boolean) => void }) => ReactNode;
}
