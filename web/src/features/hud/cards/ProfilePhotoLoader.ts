import { replyField } from "@/lib/api/replyText";
import { hudApi } from "../hudApi";

const TIME_LIMIT_MS = 3000;
const MISSING_FOR_MS = 300_000;

type FetchPhoto = (userKey: string, signal: AbortSignal) => Promise<{ status: number; blob: Blob }>;

const isCancel = (error: unknown) => {
  const { name, code } = (error ?? {}) as { name?: string; code?: string };
  return name === "AbortError" || name === "CanceledError" || code === "ERR_CANCELED" || code === "ECONNABORTED";
};

/**
 * Profile photos by presence key, cached for the module's life: one request per key at a time,
 * a 3-second limit, and a missing photo not asked for again for five minutes.
 */
export function createProfilePhotoLoader(fetchPhoto: FetchPhoto, createUrl: (blob: Blob) => string = (blob) => URL.createObjectURL(blob)) {
  const urls = new Map<string, string>();
  const inFlight = new Map<string, Promise<string>>();
  const existence = new Map<string, { exists: boolean; at: number }>();
  const markMissing = (key: string) => existence.set(key, { exists: false, at: Date.now() });

  async function request(key: string): Promise<string> {
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), TIME_LIMIT_MS);
    try {
      const reply = await fetchPhoto(key, controller.signal);
      if (reply.status !== 200) {
        markMissing(key);
        throw new Error("Image not found");
      }
      existence.set(key, { exists: true, at: Date.now() });
      const url = createUrl(reply.blob);
      urls.set(key, url);
      return url;
    } catch (error) {
      if (isCancel(error)) {
        markMissing(key);
        throw new Error("Image load timeout", { cause: error });
      }
      if (error instanceof Error && error.message === "Image not found") throw error;
      throw new Error(replyField(error, ["error"]) || (error instanceof Error && error.message) || "Unknown error occurred", {
        cause: error,
      });
    } finally {
      clearTimeout(timer);
      inFlight.delete(key);
    }
  }

  const knownMissing = (key: string) => {
    const known = existence.get(key);
    return Boolean(known && !known.exists && Date.now() - known.at < MISSING_FOR_MS);
  };

  return {
    /** What is already known without asking: the photo's address, null for no photo, undefined for not yet known. */
    known(key: string): string | null | undefined {
      return urls.get(key) ?? (knownMissing(key) ? null : undefined);
    },
    load(key: string): Promise<string> {
      const cached = urls.get(key);
      if (cached) return Promise.resolve(cached);
      if (knownMissing(key)) return Promise.reject(new Error("Image does not exist"));
      const waiting = inFlight.get(key);
      if (waiting) return waiting;
      const started = request(key);
      inFlight.set(key, started);
      return started;
    },
  };
}

export const ProfilePhotoLoader = createProfilePhotoLoader(hudApi.getProfilePhoto);
