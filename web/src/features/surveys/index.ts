export { SurveyResponsesTable, type SurveyResponsesTableProps } from "./SurveyResponsesTable";
export { surveyService, getCompanyScore } from "./surveyService";
export { CategoryInUseError } from "./CategoryInUseError";
export type { CompanyScore, SurveyResponseItem } from "./surveyTypes";
