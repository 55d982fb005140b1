export { voiceApi } from "./voiceApi";
export type { VoiceApi } from "./voiceApi";
export type * from "./voiceTypes";
export { recordingApi } from "./recordingApi";
export { useRecordingPlayer } from "./player/useRecordingPlayer";
export type { RecordingPlayer } from "./player/useRecordingPlayer";
export { hasHolidayConditions } from "./workflows/workflowRules";
