import { TriangleAlert } from "lucide-react";
import type { Company } from "../api/companyTypes";
import { restrictionNames } from "../companyTexts";
import { LinesTooltip } from "../LinesTooltip";

/** The warning beside a restricted company's name, listing its restrictions. */
export function RestrictionIcon({ company }: { company: Company }) {
  if (!company.has_restrictions) return null;
  return (
    <LinesTooltip lines={["This company has restrictions applied", ...restrictionNames(company).map((name) => `• ${name}`)]}>
      <TriangleAlert className="size-4 shrink-0 text-amber-500" aria-label="This company has restrictions applied" />
    </LinesTooltip>
  );
}
