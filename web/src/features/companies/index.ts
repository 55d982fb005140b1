// Other areas reach companies only through here; the page itself loads by its own path.
export type { Company } from "./api/companyTypes";
export type { CompanyScore, DetailsSlots, RespondentRole } from "./details/detailSlots";
export { companyDevicesApi, type AssignmentAnswer } from "./people/companyDevicesApi";
export type { CompanyDevice } from "./people/peopleTypes";
