import { recordingApi } from "../recordingApi";
import type { LoadRecording, RecordingPlayer } from "../player/useRecordingPlayer";

/** A recording the page can play: its player key, caption and how to fetch it. */
export interface Recording {
  key: string;
  caption: string;
  load: LoadRecording;
}

export const callRecording = (key: string): Recording => ({
  key: `${key}-call`,
  caption: "Call Recording",
  load: (signal) => recordingApi.callRecordingAudio(key, signal),
});

export const callbackRecording = (callbackId: string): Recording => ({
  key: `${callbackId}-callback`,
  caption: "Callback Recording",
  load: (signal) => recordingApi.callbackRecording(callbackId, signal),
});

export const playRecording = (player: RecordingPlayer, recording: Recording) =>
  void player.toggle(recording.key, recording.load, recording.caption);
