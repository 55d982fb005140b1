import { useCallback, useEffect, useState } from "react";
import { Trash2 } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Checkbox } from "@/components/ui/checkbox";
import { Input } from "@/components/ui/input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { Badge } from "@/components/ui/badge";
import { Spinner } from "@/components/ui/spinner";
import type { CompanyRestriction } from "./boardPreferenceTypes";
import { boardPreferencesApi } from "./connectwiseApi";
import { useCompanySearch } from "./useCompanySearch";

const FLAGS = [
  { key: "restrict_registration", label: "Block registration", chip: "No Registration" },
  { key: "restrict_login", label: "Block login", chip: "No Login" },
  { key: "restrict_as_default", label: "Block as default", chip: "No Default" },
] as const;

type FlagKey = (typeof FLAGS)[number]["key"];
const ALL_ON: Record<FlagKey, boolean> = { restrict_registration: true, restrict_login: true, restrict_as_default: true };

function CompanyPicker({
  chosen,
  disabled,
  onChoose,
}: {
  chosen: { id: number; name: string } | null;
  disabled: boolean;
  onChoose: (company: { id: number; name: string }) => void;
}) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const [results] = useCompanySearch(text);
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button variant="outline" className="w-full justify-start" disabled={disabled}>
          {chosen?.name ?? "Select company..."}
        </Button>
      </PopoverTrigger>
      <PopoverContent className="w-72 space-y-2 p-2">
        <Input placeholder="Search companies..." value={text} onChange={(event) => setText(event.target.value)} />
        <div role="listbox" aria-label="Companies" className="max-h-56 overflow-y-auto">
          {results.length === 0 && (
            <p className="p-2 text-sm text-muted-foreground">{text ? "No companies found" : "Type to search companies"}</p>
          )}
          {results.map((company) => (
            <div
              key={company.id}
              role="option"
              aria-selected={chosen?.id === company.id}
              tabIndex={0}
              className="cursor-pointer rounded px-2 py-1 text-sm hover:bg-muted"
              onClick={() => {
                onChoose(company);
                setText("");
                setOpen(false);
              }}
            >
              {company.name}
            </div>
          ))}
        </div>
      </PopoverContent>
    </Popover>
  );
}

export function RestrictionsTab() {
  const [restrictions, setRestrictions] = useState<CompanyRestriction[]>([]);
  const [loading, setLoading] = useState(true);
  const [chosen, setChosen] = useState<{ id: number; name: string } | null>(null);
  const [flags, setFlags] = useState(ALL_ON);
  const [notes, setNotes] = useState("");
  const [adding, setAdding] = useState(false);

  const load = useCallback(async () => {
    setLoading(true);
    try {
      setRestrictions(await boardPreferencesApi.getRestrictions());
    } catch (error) {
      console.error("Failed to load restricted companies:", error);
      toast.error("Failed to load restricted companies");
    } finally {
      setLoading(false);
    }
  }, []);

  useEffect(() => {
    void load();
  }, [load]);

  const add = async () => {
    if (!chosen) return void toast.error("Please select a company");
    setAdding(true);
    try {
      await boardPreferencesApi.addRestriction({ company_id: chosen.id, ...flags, notes });
      setChosen(null);
      setFlags(ALL_ON);
      setNotes("");
      await load();
      toast.success("Company restriction added successfully");
    } catch (error) {
      console.error("Failed to add restriction:", error);
      toast.error("Failed to add restriction");
    } finally {
      setAdding(false);
    }
  };

  const remove = async (restriction: CompanyRestriction) => {
    try {
      await boardPreferencesApi.removeRestriction(restriction.id);
      setRestrictions((list) => list.filter((kept) => kept.id !== restriction.id));
      toast.success("Restriction removed successfully");
    } catch (error) {
      console.error("Failed to remove restriction:", error);
      toast.error("Failed to remove restriction");
    }
  };

  return (
    <div className="space-y-6">
      <div>
        <h3 className="font-medium">Restricted Companies</h3>
        <p className="text-sm text-muted-foreground">
          Companies that will be restricted from user registration, login, or selection as default company.
        </p>
      </div>
      <section className="space-y-3" aria-label="Add Company Restriction">
        <h4 className="text-sm font-medium">Add Company Restriction</h4>
        <CompanyPicker chosen={chosen} disabled={adding} onChoose={setChosen} />
        {chosen && (
          <div className="space-y-2">
            <div className="flex flex-wrap gap-4">
              {FLAGS.map((flag) => (
                <label key={flag.key} className="flex items-center gap-2 text-sm">
                  <Checkbox checked={flags[flag.key]} onCheckedChange={() => setFlags({ ...flags, [flag.key]: !flags[flag.key] })} />
                  {flag.label}
                </label>
              ))}
            </div>
            <Input placeholder="Notes about this restriction" value={notes} onChange={(event) => setNotes(event.target.value)} />
          </div>
        )}
        <Button disabled={!chosen || adding} onClick={() => void add()}>
          {adding ? "Adding..." : "Add Restriction"}
        </Button>
      </section>
      <section className="space-y-2" aria-label="Current Restrictions">
        <h4 className="text-sm font-medium">Current Restrictions</h4>
        {loading ? (
          <Spinner className="size-4" />
        ) : restrictions.length === 0 ? (
          <p className="text-sm text-muted-foreground">No company restrictions found</p>
        ) : (
          <ul className="space-y-2">
            {restrictions.map((restriction) => (
              <li
                key={restriction.id}
                className="flex items-start justify-between gap-2 rounded-md border p-3"
                aria-label={restriction.company_name}
              >
                <div className="space-y-1">
                  <p className="font-medium">{restriction.company_name}</p>
                  <div className="flex flex-wrap gap-1">
                    {FLAGS.filter((flag) => restriction[flag.key]).map((flag) => (
                      <Badge key={flag.key}>{flag.chip}</Badge>
                    ))}
                  </div>
                  {restriction.notes && <p className="text-sm text-muted-foreground">{restriction.notes}</p>}
                </div>
                <Button
                  size="icon"
                  variant="ghost"
                  aria-label="Remove restriction"
                  disabled={adding}
                  onClick={() => void remove(restriction)}
                >
                  <Trash2 className="size-4" />
                </Button>
              </li>
            ))}
          </ul>
        )}
      </section>
    </div>
  );
}
