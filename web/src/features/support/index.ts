export { ActiveCallMeTracker } from "./ActiveCallMeTracker";
