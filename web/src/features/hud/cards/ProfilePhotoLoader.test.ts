import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createProfilePhotoLoader } from "./ProfilePhotoLoader";

const blob = new Blob(["img"]);

describe("ProfilePhotoLoader", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("shares one request per key and answers the cached address afterwards", async () => {
    const fetchPhoto = vi.fn(async () => ({ status: 200, blob }));
    const loader = createProfilePhotoLoader(fetchPhoto, () => "blob:photo-1");
    const [a, b] = await Promise.all([loader.load("u1"), loader.load("u1")]);
    expect([a, b, await loader.load("u1")]).toEqual(["blob:photo-1", "blob:photo-1", "blob:photo-1"]);
    expect(fetchPhoto).toHaveBeenCalledTimes(1);
  });

  it("tells what it already knows without asking", async () => {
    const fetchPhoto = vi.fn(async (key: string) => ({ status: key === "gone" ? 404 : 200, blob }));
    const loader = createProfilePhotoLoader(fetchPhoto, () => "blob:photo-1");
    expect(loader.known("u1")).toBeUndefined();
    await loader.load("u1");
    await expect(loader.load("gone")).rejects.toThrow();
    expect([loader.known("u1"), loader.known("gone")]).toEqual(["blob:photo-1", null]);
    await vi.advanceTimersByTimeAsync(300_000);
    expect(loader.known("gone")).toBeUndefined();
    expect(fetchPhoto).toHaveBeenCalledTimes(2);
  });

  it("gives up after 3000 ms and does not ask again for 5 minutes", async () => {
    const fetchPhoto = vi.fn(
      (_key: string, signal: AbortSignal) =>
        new Promise<{ status: number; blob: Blob }>((_resolve, reject) =>
          signal.addEventListener("abort", () => reject(Object.assign(new Error("canceled"), { code: "ERR_CANCELED" }))),
        ),
    );
    const loader = createProfilePhotoLoader(fetchPhoto, () => "blob:x");
    const slow = loader.load("slow");
    const failed = expect(slow).rejects.toThrow("Image load timeout");
    await vi.advanceTimersByTimeAsync(3000);
    await failed;
    await expect(loader.load("slow")).rejects.toThrow("Image does not exist");
    await vi.advanceTimersByTimeAsync(299_000);
    await expect(loader.load("slow")).rejects.toThrow("Image does not exist");
    expect(fetchPhoto).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1_000);
    void loader.load("slow").catch(() => {});
    expect(fetchPhoto).toHaveBeenCalledTimes(2);
  });

  it.each([
    [404, "Image not found", true],
    [500, "Image not found", true],
  ])("a %i answer fails with %s and is remembered", async (status, message, remembered) => {
    const fetchPhoto = vi.fn(async () => ({ status, blob }));
    const loader = createProfilePhotoLoader(fetchPhoto);
    await expect(loader.load("k")).rejects.toThrow(message);
    await expect(loader.load("k")).rejects.toThrow(remembered ? "Image does not exist" : message);
  });

  it("does not remember a network failure", async () => {
    const fetchPhoto = vi.fn().mockRejectedValueOnce(new Error("Network Error")).mockResolvedValueOnce({ status: 200, blob });
    const loader = createProfilePhotoLoader(fetchPhoto, () => "blob:ok");
    await expect(loader.load("k")).rejects.toThrow("Network Error");
    await expect(loader.load("k")).resolves.toBe("blob:ok");
  });
});
