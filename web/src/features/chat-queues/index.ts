export { chatQueueApi, type ChatQueue, type MyQueueStatus, type QueueAgentWire } from "./chatQueueApi";
export { setChatQueueSignIn, type QueueRef } from "./chatQueueSignIn";
export { useQueueToggles } from "./useQueueToggles";
export { AgentAvailabilityMenu } from "./AgentAvailabilityMenu";
