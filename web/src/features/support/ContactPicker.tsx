import { initialsOf } from "@/lib/utils";
import { useEffect, useState } from "react";
import { Check, ChevronsUpDown } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { Avatar } from "@/components/ui/avatar";
import type { User } from "@/lib/session/types";

import { supportApi, type ContactSearchResult } from "./supportApi";

const SEARCH_DELAY_MS = 300;

interface Person {
  name: string;
  email?: string | null;
  company?: string | null;
}

function PersonLine({ person }: { person: Person }) {
  return (
    <span className="flex min-w-0 items-center gap-2 text-left">
      <Avatar fallback={initialsOf(person.name)} className="size-7" />
      <span className="min-w-0">
        <span className="block truncate text-sm font-medium">{person.name}</span>
        <span className="block truncate text-xs text-muted-foreground">{[person.email, person.company].filter(Boolean).join(" • ")}</span>
      </span>
    </span>
  );
}

const fullName = (first?: string | null, last?: string | null) => [first, last].filter(Boolean).join(" ");

interface Props {
  user: User;
  contact: ContactSearchResult | null;
  onChoose: (contact: ContactSearchResult | null) => void;
  disabled?: boolean;
}

/** "This request is for:" the signed-in user or a contact found by search. */
export function ContactPicker({ user, contact, onChoose, disabled }: Props) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const [results, setResults] = useState<ContactSearchResult[]>([]);
  const [loading, setLoading] = useState(false);

  useEffect(() => {
    if (!open || !text.trim()) return;
    let current = true;
    const timer = setTimeout(() => {
      setLoading(true);
      supportApi
        .searchContacts(text)
        .then((found) => current && setResults(found))
        .catch(() => current && toast.error("Failed to load contacts"))
        .finally(() => current && setLoading(false));
    }, SEARCH_DELAY_MS);
    return () => {
      current = false;
      clearTimeout(timer);
      setLoading(false);
    };
  }, [open, text]);

  const choose = (chosen: ContactSearchResult | null) => {
    onChoose(chosen);
    setOpen(false);
    setText("");
  };

  // An empty search text shows no results, whatever the last search found.
  const shownResults = text.trim() ? results : [];
  const searching = loading && text.trim() !== "";
  const userName = fullName(user.first_name, user.last_name);
  const shown: Person | null = contact
    ? { name: fullName(contact.first_name, contact.last_name), email: contact.email, company: contact.company }
    : { name: userName || user.email, email: user.email, company: user.company_name };

  return (
    <div className="space-y-1">
      <p className="text-sm font-medium">This request is for:</p>
      <Popover open={open} onOpenChange={setOpen}>
        <PopoverTrigger asChild>
          <Button variant="outline" className="h-auto w-full max-w-md justify-between py-1.5" disabled={disabled}>
            <span className="sr-only">Choose contact: </span>
            {shown.name ? <PersonLine person={shown} /> : "Select Contact"}
            <ChevronsUpDown aria-hidden className="opacity-50" />
          </Button>
        </PopoverTrigger>
        <PopoverContent align="start" className="w-96">
          <Input autoFocus placeholder="Search contacts..." value={text} onChange={(event) => setText(event.target.value)} />
          <ul className="mt-2 max-h-72 overflow-y-auto">
            <li>
              <button
                type="button"
                className="flex w-full items-center justify-between rounded px-2 py-1.5 hover:bg-accent"
                onClick={() => choose(null)}
              >
                <PersonLine person={{ name: userName || "Current User", email: user.email, company: user.company_name }} />
                {!contact && <Check className="size-4" aria-hidden />}
              </button>
            </li>
            {searching && <li className="px-2 py-2 text-sm text-muted-foreground">Loading contacts...</li>}
            {!searching &&
              shownResults.map((result) => (
                <li key={result.id}>
                  <button
                    type="button"
                    className="flex w-full items-center justify-between rounded px-2 py-1.5 hover:bg-accent"
                    onClick={() => choose(result)}
                  >
                    <PersonLine
                      person={{ name: fullName(result.first_name, result.last_name), email: result.email, company: result.company }}
                    />
                    {contact?.id === result.id && <Check className="size-4" aria-hidden />}
                  </button>
                </li>
              ))}
            {!searching && shownResults.length === 0 && (
              <li className="px-2 py-2 text-sm text-muted-foreground">
                {text.trim() ? "No contacts found." : "Type to search contacts..."}
              </li>
            )}
          </ul>
        </PopoverContent>
      </Popover>
    </div>
  );
}
