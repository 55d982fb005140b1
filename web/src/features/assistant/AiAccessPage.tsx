import { useEffect, useState } from "react";
import { Plus, X } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Switch } from "@/components/ui/switch";
import { accessApi, type AccessConfig } from "./accessApi";
import { accessChanged, pickableMembers, withAddress, type AccessMode, type MemberEmail } from "./accessRules";

function AddMemberDialog({
  members,
  whitelist,
  onAdd,
  onClose,
}: {
  members: MemberEmail[];
  whitelist: string[];
  onAdd: (email: string) => void;
  onClose: () => void;
}) {
  const [search, setSearch] = useState("");
  const shown = pickableMembers(members, whitelist, search);
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Add Member</DialogTitle>
          <DialogDescription>Choose a member to grant The Vantrel access.</DialogDescription>
        </DialogHeader>
        <Input placeholder="Search members..." value={search} onChange={(event) => setSearch(event.target.value)} />
        <div role="listbox" aria-label="Members" className="max-h-64 overflow-y-auto">
          {shown.length === 0 && <p className="p-2 text-sm text-muted-foreground">No members found</p>}
          {shown.map((member) => (
            <div
              key={member.id}
              role="option"
              aria-selected={false}
              tabIndex={0}
              className="cursor-pointer rounded px-2 py-1.5 text-sm hover:bg-muted"
              onClick={() => onAdd(member.email)}
              onKeyDown={(event) => event.key === "Enter" && onAdd(member.email)}
            >
              <span className="font-medium">{member.name}</span> <span className="text-muted-foreground">{member.email}</span>
            </div>
          ))}
        </div>
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Cancel
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}

export function AiAccessPage() {
  const [stored, setStored] = useState<AccessConfig>({ mode: "all", whitelist: [] });
  const [mode, setMode] = useState<AccessMode>("all");
  const [whitelist, setWhitelist] = useState<string[]>([]);
  const [members, setMembers] = useState<MemberEmail[]>([]);
  const [adding, setAdding] = useState(false);
  const [saving, setSaving] = useState(false);

  const take = (config: AccessConfig) => {
    setStored(config);
    setMode(config.mode);
    setWhitelist(config.whitelist ?? []);
  };

  useEffect(() => {
    accessApi
      .get()
      .then(take)
      .catch(() => toast.error("Failed to load AI access settings"));
    accessApi
      .members()
      .then(setMembers)
      .catch((error: unknown) => console.error("Failed to load members:", error));
  }, []);

  const save = async () => {
    setSaving(true);
    try {
      take(await accessApi.save(mode, whitelist));
      toast.success("AI access settings saved");
    } catch {
      toast.error("Failed to save AI access settings");
    } finally {
      setSaving(false);
    }
  };

  const nameOf = (email: string) => members.find((member) => member.email.toLowerCase() === email)?.name ?? email;
  const changed = accessChanged(mode, whitelist, stored);

  return (
    <div className="space-y-4 p-4">
      <div>
        <h2 className="text-2xl font-semibold">The Vantrel Access</h2>
        <p className="text-sm text-muted-foreground">Control which members can use The Vantrel chat.</p>
      </div>
      <Card>
        <CardHeader>
          <CardTitle>Access Mode</CardTitle>
        </CardHeader>
        <CardContent>
          <label className="flex items-center gap-3 text-sm">
            <Switch
              aria-label="Access Mode"
              checked={mode === "whitelist"}
              onCheckedChange={(checked) => setMode(checked ? "whitelist" : "all")}
            />
            {mode === "whitelist" ? "Only specific members have access" : "All members have access"}
          </label>
        </CardContent>
      </Card>
      {mode === "whitelist" && (
        <Card>
          <CardHeader className="flex-row items-center justify-between gap-2">
            <div>
              <CardTitle>Allowed Members</CardTitle>
              <CardDescription>Only these members will be able to see and use The Vantrel.</CardDescription>
            </div>
            <Button size="sm" variant="outline" onClick={() => setAdding(true)}>
              <Plus className="size-4" /> Add Member
            </Button>
          </CardHeader>
          <CardContent>
            {whitelist.length === 0 ? (
              <p className="text-sm text-muted-foreground">No members added. No one will have AI access until members are added.</p>
            ) : (
              <ul className="space-y-1">
                {whitelist.map((email) => (
                  <li key={email} className="flex items-center justify-between rounded-md border px-3 py-2 text-sm" aria-label={email}>
                    <span>
                      <span className="font-medium">{nameOf(email)}</span> <span className="text-muted-foreground">{email}</span>
                    </span>
                    <Button
                      size="icon"
                      variant="ghost"
                      aria-label={`Remove ${email}`}
                      onClick={() => setWhitelist((list) => list.filter((kept) => kept !== email))}
                    >
                      <X className="size-4" />
                    </Button>
                  </li>
                ))}
              </ul>
            )}
          </CardContent>
        </Card>
      )}
      <div className="flex flex-wrap items-center justify-between gap-2">
        <p className="text-xs text-muted-foreground">
          {stored.modified && (
            <>
              Last updated{stored.updated_by ? ` by ${stored.updated_by}` : ""} on {new Date(stored.modified).toLocaleDateString()}
            </>
          )}
        </p>
        <Button disabled={!changed || saving} onClick={() => void save()}>
          Save Changes
        </Button>
      </div>
      {adding && (
        <AddMemberDialog
          members={members}
          whitelist={whitelist}
          onAdd={(email) => {
            setWhitelist((list) => withAddress(list, email));
            setAdding(false);
          }}
          onClose={() => setAdding(false)}
        />
      )}
    </div>
  );
}
