export { voiceApi } from "./voiceApi";
export type { VoiceApi } from "./voiceApi";
export type * from "./voiceTypes";
