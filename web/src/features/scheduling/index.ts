export { timeZestApi, type SchedulingReply } from "./timeZestApi";
export { openSchedulingPage } from "./openSchedulingPage";
export { schedulingUrlOf } from "./schedulingAddress";
