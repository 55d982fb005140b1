import type { ReactNode } from "react";
import { ArrowLeft } from "lucide-react";
import { Button } from "./button";

/** A details page's heading: back through history, the title and its badge. */
export function DetailsHeader({ title, badge }: { title: string; badge: ReactNode }) {
  return (
    <header data-slot="details-header" className="flex items-center gap-3">
      <Button size="icon" variant="ghost" aria-label="Back" onClick={() => window.history.back()}>
        <ArrowLeft />
      </Button>
      <h2 className="text-2xl font-semibold">{title}</h2>
      {badge}
    </header>
  );
}

/** One labelled value of a profile card; use inside a `dl`. */
export function DetailField({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div data-slot="detail-field" className="grid grid-cols-[8rem_1fr] gap-2 text-sm">
      <dt className="text-muted-foreground">{label}</dt>
      <dd>{children}</dd>
    </div>
  );
}
