import { useState } from "react";
import { signOut } from "@/features/auth";

/** Runs the sign-out once; `busy` drives "Logging out...". */
export function useSignOutAction(options: { keepCachedPhone?: boolean } = {}) {
  const [busy, setBusy] = useState(false);
  const run = async () => {
    if (busy) return;
    setBusy(true);
    try {
      await signOut(options);
    } finally {
      setBusy(false);
    }
  };
  return { busy, run };
}
