export { AssistantFrame } from "./AssistantFrame";
