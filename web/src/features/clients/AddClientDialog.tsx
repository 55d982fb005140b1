import { useCallback, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Spinner } from "@/components/ui/spinner";
import { useDebouncedValue } from "@/lib/useDebouncedValue";
import { useLoaded } from "@/lib/useLoaded";
import { cn } from "@/lib/utils";
import { clientApi } from "./clientApi";
import { contactInitials } from "./clientRoles";
import type { Contact } from "./types";

const NO_CONTACTS: Contact[] = [];
const contactName = (contact: Contact) => (contact.last_name ? `${contact.first_name} ${contact.last_name}` : contact.first_name);

export function AddClientDialog({
  open,
  onOpenChange,
  onAdded,
}: {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onAdded: () => void;
}) {
  const [search, setSearch] = useState("");
  const settled = useDebouncedValue(search.trim(), 300);
  const [selected, setSelected] = useState<Contact | null>(null);
  const [adding, setAdding] = useState(false);
  const load = useCallback(
    () =>
      clientApi.contacts(settled).catch((error: unknown) => {
        console.error("Error searching contacts:", error);
        toast.error("Failed to load contacts");
        return NO_CONTACTS;
      }),
    [settled],
  );
  const found = useLoaded(settled ? load : null, NO_CONTACTS);
  const contacts = settled ? found.value : NO_CONTACTS;
  const loading = settled !== "" && found.loading;

  const close = () => {
    setSearch("");
    found.setValue(NO_CONTACTS);
    setSelected(null);
    onOpenChange(false);
  };

  const choose = (contact: Contact) => {
    setSelected(contact);
    if (!contact.email) toast.error("Contact must have a valid email address");
  };

  const add = async () => {
    if (!selected?.email) return;
    setAdding(true);
    try {
      await clientApi.add(selected.id, selected.email);
      toast.success(`Client "${contactName(selected)}" created successfully!`);
      onAdded();
      close();
    } catch (error) {
      console.error("Error adding client:", error);
      toast.error(error instanceof Error ? error.message : "Failed to add client");
    } finally {
      setAdding(false);
    }
  };

  return (
    <Dialog open={open} onOpenChange={(next) => (next ? onOpenChange(true) : close())}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Add New Client</DialogTitle>
          <DialogDescription>Choose a contact to create a client user</DialogDescription>
        </DialogHeader>
        <Input placeholder="Search contacts..." value={search} onChange={(event) => setSearch(event.target.value)} />
        <div className="max-h-72 min-h-24 overflow-y-auto">
          {loading ? (
            <div className="flex justify-center p-4">
              <Spinner />
            </div>
          ) : contacts.length === 0 ? (
            <p className="p-4 text-center text-sm text-muted-foreground">
              {search.trim() ? "No contacts found" : "Type to search contacts..."}
            </p>
          ) : (
            <ul className="grid gap-1">
              {contacts.map((contact) => (
                <li key={contact.id}>
                  <button
                    type="button"
                    aria-pressed={selected?.id === contact.id}
                    onClick={() => choose(contact)}
                    className={cn(
                      "flex w-full items-center gap-3 rounded-md border p-2 text-left",
                      selected?.id === contact.id && "border-primary bg-primary/5",
                    )}
                  >
                    <span className="flex size-9 items-center justify-center rounded-full bg-muted text-xs font-semibold">
                      {contactInitials(contact.first_name, contact.last_name)}
                    </span>
                    <span className="flex min-w-0 flex-col text-sm">
                      <span className="font-medium">{contactName(contact)}</span>
                      <span className="text-xs text-muted-foreground">{contact.email || "No email address"}</span>
                      <span className="text-xs text-muted-foreground">{contact.company}</span>
                    </span>
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={close}>
            Cancel
          </Button>
          <Button disabled={!selected?.email || adding} onClick={() => void add()}>
            {adding ? "Adding..." : "Add"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
