export { ImpersonateButton } from "./ImpersonateButton";
export { buildPeopleQuery, type PeopleQueryOptions, type QueryInput } from "./peopleQuery";
export { joinedText } from "./joinedText";
