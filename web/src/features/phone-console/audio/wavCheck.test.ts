import { describe, expect, it, vi } from "vitest";
import { MAX_WAV_BYTES, UNREADABLE_WAV, wavRefusal } from "./wavCheck";

interface Header {
  format?: number;
  channels?: number;
  rate?: number;
  bits?: number;
  /** A chunk before "fmt " of this many bytes (odd sizes get their pad byte). */
  before?: number;
  riff?: string;
}

/** A WAV header built here: RIFF/WAVE, an optional chunk, then "fmt " and a short "data". */
function wav({ format = 1, channels = 1, rate = 8000, bits = 16, before, riff = "RIFF" }: Header = {}): ArrayBuffer {
  const extra = before === undefined ? 0 : 8 + before + (before % 2);
  const buffer = new ArrayBuffer(12 + extra + 24 + 12);
  const view = new DataView(buffer);
  const put = (at: number, text: string) => [...text].forEach((char, i) => view.setUint8(at + i, char.charCodeAt(0)));
  put(0, riff);
  view.setUint32(4, buffer.byteLength - 8, true);
  put(8, "WAVE");
  let at = 12;
  if (before !== undefined) {
    put(at, "LIST");
    view.setUint32(at + 4, before, true);
    // The pad byte is a letter so a walk that forgets it lands on garbage.
    if (before % 2) view.setUint8(at + 8 + before, "X".charCodeAt(0));
    at += extra;
  }
  put(at, "fmt ");
  view.setUint32(at + 4, 16, true);
  view.setUint16(at + 8, format, true);
  view.setUint16(at + 10, channels, true);
  view.setUint32(at + 12, rate, true);
  view.setUint16(at + 22, bits, true);
  put(at + 24, "data");
  return buffer;
}

const file = (bytes: ArrayBuffer, fields: { type?: string; name?: string; size?: number } = {}) => ({
  type: fields.type ?? "audio/wav",
  name: fields.name ?? "prompt.wav",
  size: fields.size ?? bytes.byteLength,
  read: () => Promise.resolve(bytes),
});

describe("wavRefusal", () => {
  vi.spyOn(console, "error").mockImplementation(() => undefined);

  it.each<[string, ReturnType<typeof file>, string | null]>([
    ["a good file", file(wav()), null],
    ["not audio", file(wav(), { type: "text/plain" }), "Please select an audio file"],
    ["mp3", file(wav(), { type: "audio/mpeg", name: "song.mp3" }), "Only WAV files are supported for phone system compatibility"],
    ["wav by name only", file(wav(), { type: "audio/x-wav", name: "PROMPT.WAV" }), null],
    ["exactly 10 MB", file(wav(), { size: MAX_WAV_BYTES }), null],
    ["one byte more", file(wav(), { size: MAX_WAV_BYTES + 1 }), "File size must be less than 10MB"],
    ["not RIFF", file(wav({ riff: "RIFX" })), UNREADABLE_WAV],
    ["compressed", file(wav({ format: 3 })), "Audio must be PCM format (detected format: 3). Please ensure uncompressed PCM encoding."],
    [
      "44.1 kHz stereo",
      file(wav({ rate: 44100, channels: 2 })),
      "Sample rate must be 8000Hz (detected: 44100Hz). Phone systems require 8kHz audio.",
    ],
    ["stereo", file(wav({ channels: 2 })), "Audio must be mono (single channel). Detected 2 channel(s)."],
    ["8-bit", file(wav({ bits: 8 })), "Audio must be 16-bit (detected: 8-bit). Please ensure 16-bit PCM encoding."],
    ["even chunk before fmt", file(wav({ before: 4 })), null],
    ["odd chunk before fmt, with its pad byte", file(wav({ before: 5 })), null],
  ])("%s", async (_name, candidate, refusal) => {
    expect(await wavRefusal(candidate)).toBe(refusal);
  });

  it("refuses a file it cannot read", async () => {
    expect(await wavRefusal({ ...file(wav()), read: () => Promise.reject(new Error("gone")) })).toBe(UNREADABLE_WAV);
  });
});
