import type { Page } from "playwright-core";

/**
 * In-page probes, installed before the app's own scripts. Times are the page's `performance.now()`
 * unless named `*Epoch` (Date.now(), comparable with the bench process's clock on the same machine).
 */
declare global {
  interface Window {
    __bench: {
      /** Keystroke to paint: from the key event's own time stamp to the task after the next frame. */
      keys: number[];
      /** Frame callbacks seen, with their times. */
      frames: number[];
      /** Long tasks (over 50 ms): start and duration. */
      longTasks: { start: number; duration: number }[];
      /** The last click's time stamp. */
      clickAt: number;
      /** What `watch` saw: a value read each frame and when it changed. */
      seen: { value: string; at: number; atEpoch: number }[];
      watch: (() => string) | null;
    };
  }
}

function install() {
  const bench: Window["__bench"] = {
    keys: [],
    frames: [],
    longTasks: [],
    clickAt: 0,
    seen: [],
    watch: null,
  };
  window.__bench = bench;
  const afterPaint = (start: number, done: (ms: number) => void) =>
    requestAnimationFrame(() =>
      setTimeout(() => done(performance.now() - start), 0),
    );
  document.addEventListener(
    "keydown",
    (event) => {
      if (event.key.length === 1)
        afterPaint(event.timeStamp, (ms) => bench.keys.push(ms));
    },
    true,
  );
  document.addEventListener(
    "click",
    (event) => (bench.clickAt = event.timeStamp),
    true,
  );
  try {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries())
        bench.longTasks.push({
          start: entry.startTime,
          duration: entry.duration,
        });
    }).observe({ type: "longtask", buffered: true });
  } catch {
    // No long-task timing in this browser: the figures that need it stay empty.
  }
  const frame = (time: number) => {
    bench.frames.push(time);
    if (bench.watch) {
      const value = bench.watch();
      const last = bench.seen[bench.seen.length - 1];
      if (!last || last.value !== value)
        bench.seen.push({ value, at: performance.now(), atEpoch: Date.now() });
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

export async function installProbes(page: Page): Promise<void> {
  await page.addInitScript(install);
}

export const resetProbes = (page: Page) =>
  page.evaluate(() => {
    const bench = window.__bench;
    bench.keys = [];
    bench.frames = [];
    bench.longTasks = [];
    bench.seen = [];
  });

/** Frames a second between two page times. */
export const framesPerSecond = (frames: number[], from: number, to: number) =>
  (frames.filter((time) => time >= from && time <= to).length * 1000) /
  (to - from);
