export { AssistantFrame } from "./AssistantFrame";
export { AssistantToggle } from "./AssistantToggle";
export { AssistantMessagesEffect } from "./AssistantMessagesEffect";
export { useAiAccess } from "./useAiAccess";
