const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/** Settles when every image inside has loaded or failed. */
function imagesSettled(container: HTMLElement): Promise<unknown> {
  const pending = [...container.querySelectorAll("img")].filter((image) => !image.complete);
  return Promise.all(
    pending.map(
      (image) =>
        new Promise((resolve) => {
          image.addEventListener("load", resolve, { once: true });
          image.addEventListener("error", resolve, { once: true });
        }),
    ),
  );
}

/** Scrolls the timeline to its end once its images have taken their height. */
export async function scrollToEnd(container: HTMLElement | null, smooth: boolean): Promise<void> {
  if (!container) return;
  await pause(50);
  await imagesSettled(container);
  await pause(50);
  void container.scrollTo({ top: container.scrollHeight, behavior: smooth ? "smooth" : "auto" });
}
