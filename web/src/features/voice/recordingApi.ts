import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { transcriptReply } from "./voiceReplies";

const seg = (value: string | number) => encodeURIComponent(String(value));
const file = (path: string, signal?: AbortSignal) =>
  apiClient.get<Blob>(path, { responseType: "blob", signal }).then((response) => response.data);

/**
 * Recordings, transcripts and audio files. Audio comes through the HTTP client as a file,
 * since a bare audio address carries no bearer token inside the desktop host.
 */
export const recordingApi = {
  callRecordingAudio: (key: string, signal?: AbortSignal) => file(`/call-recordings/${seg(key)}/audio`, signal),
  callbackRecording: (callbackId: string, signal?: AbortSignal) => file(`/callback-recordings/${seg(callbackId)}/recording`, signal),
  callTranscript: (callUuid: string) => checkedReply(transcriptReply, apiClient.get(`/call-recordings/${seg(callUuid)}/transcript`)),
  audioFileStream: (id: string | number, signal?: AbortSignal) => file(`/audio-files/${seg(id)}/stream`, signal),
  /** The phone console's playback of an audio file. */
  audioFilePlayback: (id: string | number, signal?: AbortSignal) => file(`/audio-files/${seg(id)}/download`, signal),
  /** An audio file under its uploaded name. */
  audioFileDownload: (id: string | number, originalFilename: string) => file(`/audio-files/download/${seg(id)}-${seg(originalFilename)}`),
};
