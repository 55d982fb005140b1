import { useState } from "react";
import { Check, X } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Spinner } from "@/components/ui/spinner";
import { replyText } from "@/lib/api/replyText";
import { cn } from "@/lib/utils";
import { companyApi } from "../api/companyApi";
import type { PsaCompany } from "../api/companyTypes";
import { psaAddress } from "../companyTexts";

interface Props {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onImported: (companyId: number) => void;
}

const IMPORT_FAILED = "Failed to import company";

/** Finds a company in the PSA and imports it. */
export function ImportCompanyDialog({ open, onOpenChange, onImported }: Props) {
  const [text, setText] = useState("");
  const [searchedText, setSearchedText] = useState<string | null>(null);
  const [results, setResults] = useState<PsaCompany[]>([]);
  const [selected, setSelected] = useState<PsaCompany | null>(null);
  const [searching, setSearching] = useState(false);
  const [importing, setImporting] = useState(false);

  const clear = () => {
    setText("");
    setSearchedText(null);
    setResults([]);
    setSelected(null);
  };
  const canSearch = !searching && text.trim() !== "" && text.trim() !== searchedText;

  const search = async () => {
    if (!canSearch) return;
    const name = text.trim();
    setSearching(true);
    setSelected(null);
    try {
      setResults(await companyApi.searchConnectWise(name));
    } catch {
      toast.error("Failed to search ConnectWise companies");
      setResults([]);
    } finally {
      setSearchedText(name);
      setSearching(false);
    }
  };

  const importSelected = async () => {
    if (!selected) return;
    setImporting(true);
    try {
      const answer = await companyApi.importCompany(selected.id);
      if (answer.success && answer.company_id !== undefined) {
        toast.success(`Company "${selected.name ?? ""}" imported successfully!`);
        clear();
        onImported(answer.company_id);
      } else {
        toast.error(answer.detail || IMPORT_FAILED);
      }
    } catch (error) {
      toast.error(replyText(error, IMPORT_FAILED, ["detail"]));
    } finally {
      setImporting(false);
    }
  };

  const changeOpen = (next: boolean) => {
    if (!next) clear();
    onOpenChange(next);
  };

  return (
    <Dialog open={open} onOpenChange={changeOpen}>
      <DialogContent className="max-w-xl">
        <DialogHeader>
          <DialogTitle>Import Company from ConnectWise</DialogTitle>
          <DialogDescription>Search ConnectWise for companies to import</DialogDescription>
        </DialogHeader>
        <div className="flex gap-2">
          <div className="relative flex-1">
            <Input
              placeholder="Enter company name..."
              value={text}
              onChange={(event) => setText(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === "Enter") void search();
              }}
            />
            {text && (
              <button
                type="button"
                aria-label="Clear search"
                className="absolute right-2 top-1/2 -translate-y-1/2 opacity-60"
                onClick={clear}
              >
                <X className="size-4" />
              </button>
            )}
          </div>
          <Button disabled={!canSearch} onClick={() => void search()}>
            Search
          </Button>
        </div>
        <div className="max-h-80 min-h-32 overflow-auto rounded-md border">
          {searching ? (
            <div className="flex justify-center p-6">
              <Spinner />
            </div>
          ) : searchedText === null ? (
            <p className="p-6 text-center text-sm text-muted-foreground">Enter a company name and click Search</p>
          ) : results.length === 0 ? (
            <div className="p-6 text-center text-sm text-muted-foreground">
              <p>No companies found in ConnectWise matching &quot;{searchedText}&quot;</p>
              <p className="mt-1 text-xs">Companies already in Quorvelant are excluded from results</p>
            </div>
          ) : (
            <ul role="listbox" aria-label="ConnectWise companies">
              {results.map((company) => {
                const isSelected = selected?.id === company.id;
                return (
                  <li
                    key={company.id}
                    role="option"
                    aria-selected={isSelected}
                    className={cn("flex cursor-pointer items-start gap-2 border-b p-3 last:border-b-0", isSelected && "bg-accent")}
                    onClick={() => setSelected(company)}
                  >
                    <div className="min-w-0 flex-1">
                      <p className="font-medium">{company.name || "Unnamed Company"}</p>
                      <p className="text-xs text-muted-foreground">ID: {company.identifier || company.id}</p>
                      <p className="text-xs text-muted-foreground">{psaAddress(company)}</p>
                    </div>
                    {isSelected && <Check className="size-4 text-primary" aria-hidden />}
                  </li>
                );
              })}
            </ul>
          )}
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={() => changeOpen(false)}>
            Cancel
          </Button>
          <Button disabled={!selected || importing} onClick={() => void importSelected()}>
            {importing ? "Importing..." : "Import"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
