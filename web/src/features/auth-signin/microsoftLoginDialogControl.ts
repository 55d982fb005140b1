type Listener = (open: boolean, processing: boolean) => void;
let listener: Listener | null = null;

/** The page-wide switch of MicrosoftLoginDialog; callers need no reference to the component. */
export const microsoftLoginDialog = {
  set(open: boolean, processing = false): void {
    listener?.(open, processing);
  },
  attach(next: Listener): () => void {
    listener = next;
    return () => {
      if (listener === next) listener = null;
    };
  },
};
