import type { ReactNode } from "react";
import { motion } from "motion/react";
import { Input } from "@/components/ui/input";

/** A card's slot in a widget: new and changed cards slide in one after another, departing ones slide out. */
export function AnimatedEntry({
  changed,
  leaving,
  position,
  children,
}: {
  changed: boolean;
  leaving: boolean;
  position: number;
  children: ReactNode;
}) {
  return (
    <motion.div
      initial={changed ? { opacity: 0, x: -16 } : false}
      animate={leaving ? { opacity: 0, x: 24 } : { opacity: 1, x: 0 }}
      transition={{ duration: leaving ? 0.4 : 0.3, delay: changed ? position * 0.06 : 0 }}
    >
      {children}
    </motion.div>
  );
}

/** The widget's "Filter..." box, saved with the tab on every keystroke. */
export function NameFilterBox({ value, onChange }: { value: string | undefined; onChange: (text: string) => void }) {
  return <Input className="h-7 text-xs" placeholder="Filter..." value={value ?? ""} onChange={(event) => onChange(event.target.value)} />;
}
