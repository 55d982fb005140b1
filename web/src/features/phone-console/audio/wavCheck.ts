export const MAX_WAV_BYTES = 10 * 1024 * 1024;

export const UNREADABLE_WAV = "Could not validate WAV format. Please ensure the file is a valid WAV file with PCM encoding.";

export interface WavFormat {
  format: number;
  channels: number;
  sampleRate: number;
  bitsPerSample: number;
}

const text4 = (view: DataView, at: number) =>
  String.fromCharCode(view.getUint8(at), view.getUint8(at + 1), view.getUint8(at + 2), view.getUint8(at + 3));

/** The "fmt " chunk of a RIFF/WAVE header, or null. Chunks of odd size are followed by a pad byte. */
export function readWavFormat(buffer: ArrayBuffer): WavFormat | null {
  const view = new DataView(buffer);
  if (buffer.byteLength < 12 || text4(view, 0) !== "RIFF" || text4(view, 8) !== "WAVE") return null;
  let offset = 12;
  while (offset < buffer.byteLength - 8) {
    const id = text4(view, offset);
    const size = view.getUint32(offset + 4, true);
    if (id === "fmt ") {
      if (offset + 24 > buffer.byteLength) return null;
      return {
        format: view.getUint16(offset + 8, true),
        channels: view.getUint16(offset + 10, true),
        sampleRate: view.getUint32(offset + 12, true),
        bitsPerSample: view.getUint16(offset + 22, true),
      };
    }
    offset += 8 + size + (size % 2);
  }
  return null;
}

export interface WavCandidate {
  type: string;
  name: string;
  size: number;
  /** Reads the file's bytes (only called once the cheap checks have passed). */
  read: () => Promise<ArrayBuffer>;
}

/** The first refusal of a file for the phone system, or null when it may be uploaded. */
export async function wavRefusal(file: WavCandidate): Promise<string | null> {
  if (!file.type.startsWith("audio/")) return "Please select an audio file";
  if (file.type !== "audio/wav" && !file.name.toLowerCase().endsWith(".wav"))
    return "Only WAV files are supported for phone system compatibility";
  if (file.size > MAX_WAV_BYTES) return "File size must be less than 10MB";
  let format: WavFormat | null;
  try {
    format = readWavFormat(await file.read());
  } catch (error) {
    console.error("WAV validation error:", error);
    return UNREADABLE_WAV;
  }
  if (!format) {
    console.error("WAV validation error:", "no RIFF/WAVE header with a fmt chunk");
    return UNREADABLE_WAV;
  }
  if (format.format !== 1) return `Audio must be PCM format (detected format: ${format.format}). Please ensure uncompressed PCM encoding.`;
  if (format.sampleRate !== 8000) return `Sample rate must be 8000Hz (detected: ${format.sampleRate}Hz). Phone systems require 8kHz audio.`;
  if (format.channels !== 1) return `Audio must be mono (single channel). Detected ${format.channels} channel(s).`;
  if (format.bitsPerSample !== 16)
    return `Audio must be 16-bit (detected: ${format.bitsPerSample}-bit). Please ensure 16-bit PCM encoding.`;
  return null;
}
