/** The surface of menus and popovers that float over the page. */
export const floatingPanel = "z-50 min-w-40 overflow-hidden rounded-md border bg-background p-1 shadow-md";
