export { chatQueueApi, type ChatQueue, type MyQueueStatus, type QueueAgentWire } from "./chatQueueApi";
