import type { ComponentProps } from "react";
import { Toaster } from "sonner";

const TOASTER = "[data-sonner-toaster]";

/**
 * The app's toasts. An open modal dialog turns pointer events off on the page, and the
 * toasts live outside it: they turn them back on so their buttons stay usable.
 */
export function AppToaster(props: ComponentProps<typeof Toaster>) {
  return <Toaster position="top-center" richColors duration={3000} {...props} style={{ pointerEvents: "auto", ...props.style }} />;
}

/** For a modal's outside-interaction handler: a click on a toast does not close the modal. */
export function ignoreToastClicks(event: Event) {
  if (event.target instanceof Element && event.target.closest(TOASTER)) event.preventDefault();
}
