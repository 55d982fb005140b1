import { Building2, ChevronsUpDown, Send } from "lucide-react";
import { toast } from "sonner";
import { useCompanies } from "@/components/routing/CompanyProvider";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuLabel, DropdownMenuTrigger } from "@/components/ui/dropdown-menu";
import { Tooltip } from "@/components/ui/tooltip";
import { accountApi } from "@/features/auth";
import type { Company } from "@/lib/session/types";
import { pageNavigation } from "@/lib/navigation";

async function switchTo(company: Company) {
  try {
    await accountApi.setPrimaryCompany(company.id);
    toast.success("Company switched", { description: "Switched to " + company.name });
    pageNavigation.reload();
  } catch (error) {
    console.error("Failed to switch company:", error);
    toast.error("Failed to switch company");
  }
}

export function CompanySwitcher({ collapsed }: { collapsed: boolean }) {
  const { companies, isLoading } = useCompanies();
  if (isLoading && companies.length === 0) return <div className="h-8 animate-pulse rounded bg-muted" />;
  if (companies.length === 0) {
    return (
      <div className="flex items-center gap-2 px-1 font-semibold">
        <Send className="size-5 text-primary" aria-hidden />
        {!collapsed && <span>Quorvelant</span>}
      </div>
    );
  }
  const primary = companies.find((company) => company.is_primary) ?? null;
  if (companies.length === 1) return <div className="truncate px-1 font-semibold">{companies[0]!.name}</div>;
  const name = primary?.name ?? "Select Company";
  return (
    <DropdownMenu>
      {collapsed ? (
        // The 48 px rail has room for an icon only; the name moves to its tooltip.
        <Tooltip label={name}>
          <DropdownMenuTrigger className="flex size-8 items-center justify-center rounded-md hover:bg-accent" aria-label={name}>
            <Building2 className="size-4" aria-hidden />
          </DropdownMenuTrigger>
        </Tooltip>
      ) : (
        <DropdownMenuTrigger className="flex w-full items-center gap-2 rounded-md px-1 py-1 text-left hover:bg-accent">
          <span className="flex min-w-0 flex-1 flex-col">
            <span className="truncate font-semibold">{name}</span>
            {primary && <span className="text-xs text-muted-foreground">Primary</span>}
          </span>
          <ChevronsUpDown className="size-4 shrink-0" aria-hidden />
        </DropdownMenuTrigger>
      )}
      <DropdownMenuContent align="start" side={collapsed ? "right" : "bottom"}>
        <DropdownMenuLabel>Companies</DropdownMenuLabel>
        {companies.map((company) => (
          <DropdownMenuItem key={company.id} onSelect={() => void switchTo(company)}>
            <span className="flex-1">{company.name}</span>
            {company.is_primary && <span className="text-xs text-muted-foreground">Primary</span>}
          </DropdownMenuItem>
        ))}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
