export { ptoService } from "./ptoService";
export type { SimpleMember } from "./ptoServiceTypes";
