export { DaySeparator } from "./DaySeparator";
