import { useState } from "react";
import { ArrowDown, ArrowUp, ArrowUpDown } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { LoadingOverlay } from "@/components/ui/spinner";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { replyText } from "@/lib/api/replyText";
import { messageOf } from "@/lib/api/conventions";
import { guestApi } from "./guestApi";
import { useCompanyChoices } from "./useCompanyChoices";
import type { CompanyChoice, Guest } from "./types";

const ROW_CHOICES = [5, 10, 20, 50];

function failureText(error: unknown): string {
  const fromAnswer = replyText(error, "", ["message"]);
  return fromAnswer || messageOf(error, "Failed to update guest company");
}

export function EditGuestDialog({ guest, onClose, onSaved }: { guest: Guest; onClose: () => void; onSaved: () => void }) {
  const list = useCompanyChoices();
  const [selected, setSelected] = useState<CompanyChoice | null>(null);
  const [saving, setSaving] = useState(false);
  const pages = list.totalPages;

  const save = async () => {
    if (!selected) return;
    setSaving(true);
    try {
      await guestApi.setCompany(guest.uuid, selected.id);
      toast.success("Company updated successfully");
      onClose();
      onSaved();
    } catch (error) {
      console.error("Error updating guest company:", error);
      toast.error(failureText(error), { duration: 8000, closeButton: true });
    } finally {
      setSaving(false);
    }
  };

  const header = (key: string, label: string) => (
    <TableHead>
      <button type="button" className="inline-flex items-center gap-1" onClick={() => list.sortBy(key)}>
        {label}
        {list.sort.sortBy !== key ? (
          <ArrowUpDown className="size-3.5 opacity-50" aria-hidden />
        ) : list.sort.sortOrder === "asc" ? (
          <ArrowUp className="size-3.5" aria-label="sorted ascending" />
        ) : (
          <ArrowDown className="size-3.5" aria-label="sorted descending" />
        )}
      </button>
    </TableHead>
  );

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-w-2xl">
        <DialogHeader>
          <DialogTitle>{guest.name}</DialogTitle>
          <p className="text-sm text-muted-foreground">{guest.email}</p>
          <DialogDescription>Select a company to associate with this guest user.</DialogDescription>
        </DialogHeader>
        <Input placeholder="Search companies..." value={list.search} onChange={(event) => list.setSearch(event.target.value)} />
        <div className="relative max-h-80 overflow-y-auto">
          <Table>
            <TableHeader>
              <TableRow>
                {header("id", "ID")}
                {header("name", "Name")}
              </TableRow>
            </TableHeader>
            <TableBody>
              {list.companies.map((company) => (
                <TableRow
                  key={company.id}
                  className="cursor-pointer"
                  data-state={selected?.id === company.id ? "selected" : undefined}
                  aria-selected={selected?.id === company.id}
                  onClick={() => setSelected(company)}
                >
                  <TableCell>{company.id}</TableCell>
                  <TableCell>{company.name}</TableCell>
                </TableRow>
              ))}
            </TableBody>
          </Table>
          {list.loading && <LoadingOverlay />}
        </div>
        <div className="flex flex-wrap items-center justify-between gap-2 text-sm">
          <span>{`Page ${list.page} of ${pages || 1}`}</span>
          <span className="flex items-center gap-2">
            <select
              aria-label="Rows per page"
              className="h-8 rounded-md border bg-transparent px-2"
              disabled={pages === 0}
              value={list.pageSize}
              onChange={(event) => list.setPageSize(Number(event.target.value))}
            >
              {ROW_CHOICES.map((size) => (
                <option key={size} value={size}>
                  {size} rows
                </option>
              ))}
            </select>
            <Button size="sm" variant="outline" disabled={list.page <= 1} onClick={() => list.setPage(list.page - 1)}>
              Previous
            </Button>
            <Button size="sm" variant="outline" disabled={list.page >= pages} onClick={() => list.setPage(list.page + 1)}>
              Next
            </Button>
          </span>
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
          <Button disabled={!selected || saving} onClick={() => void save()}>
            Save Changes
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
