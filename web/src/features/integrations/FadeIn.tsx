import { useEffect, useState, type ReactNode } from "react";
import { cn } from "@/lib/utils";

/** Integration pages slide up into place shortly after they open. */
export function FadeIn({ children }: { children: ReactNode }) {
  const [shown, setShown] = useState(false);
  useEffect(() => {
    const timer = setTimeout(() => setShown(true), 50);
    return () => clearTimeout(timer);
  }, []);
  return (
    <div className={cn("transition-all duration-500", shown ? "translate-y-0 opacity-100" : "translate-y-4 opacity-0")}>{children}</div>
  );
}
