import { useEffect, useState } from "react";
import { Building2 } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Badge } from "@/components/ui/badge";
import { usePermissions } from "@/lib/session/usePermissions";
import { cn } from "@/lib/utils";
import { companyApi } from "../api/companyApi";
import type { AvailableBoard, Company, CompanyFlags } from "../api/companyTypes";
import { BoardFields } from "../boards/BoardFields";
import { preferenceBody, saveBoardPreference } from "../boards/saveBoardPreference";
import { companyAddress } from "../companyTexts";
import { SwitchControl } from "../SwitchControl";
import { AgreementSection } from "./AgreementSection";
import { flagsOf, settingsChanged, type SettingsValues } from "./settingsChanges";
import { useAgreementMapping } from "./useAgreementMapping";

interface Props {
  company: Company;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onSaved: () => void;
  compact: boolean;
}

/** A company's boards, remote access and licence mapping. Closing drops every unsaved choice. */
export function CompanySettingsDialog({ company, open, onOpenChange, onSaved, compact }: Props) {
  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent className={cn("max-h-[90vh] overflow-auto", compact ? "max-w-[95vw] p-4" : "max-w-2xl")}>
        <SettingsForm company={company} onCancel={() => onOpenChange(false)} onSaved={onSaved} />
      </DialogContent>
    </Dialog>
  );
}

const hasAny = (flags: CompanyFlags) => flags.restrict_registration || flags.restrict_login || flags.restrict_as_default;

// Lives only while the dialog is open, so a closed dialog starts again from what it loads.
function SettingsForm({ company, onCancel, onSaved }: { company: Company; onCancel: () => void; onSaved: () => void }) {
  const { hasPermission } = usePermissions();
  const [baseline, setBaseline] = useState<SettingsValues>(() => ({ defaultBoard: "", visibleBoards: [], flags: flagsOf(company) }));
  const [values, setValues] = useState<SettingsValues>(baseline);
  const [boards, setBoards] = useState<AvailableBoard[]>([]);
  const [preferenceId, setPreferenceId] = useState<number | null>(null);
  const [loadingBoards, setLoadingBoards] = useState(true);
  const [saving, setSaving] = useState(false);
  const mapping = useAgreementMapping(company.id, values.flags.remote_access && hasPermission("companies_manage_remote_access_agreements"));

  useEffect(() => {
    let alive = true;
    Promise.all([companyApi.boardPreferences(company.id), companyApi.availableBoards()])
      .then(([preferences, available]) => {
        if (!alive) return;
        const [first] = preferences;
        const loaded: SettingsValues = {
          defaultBoard: first?.default_board != null ? String(first.default_board) : "",
          visibleBoards: first?.visible_boards ?? [],
          flags: flagsOf(company),
        };
        setPreferenceId(first?.id ?? null);
        setBoards(available);
        setBaseline(loaded);
        setValues(loaded);
      })
      .catch(() => {
        if (alive) toast.error("Failed to load board preferences");
      })
      .finally(() => {
        if (alive) setLoadingBoards(false);
      });
    return () => {
      alive = false;
    };
  }, [company]);

  const changed = settingsChanged(baseline, values, mapping.pendingCount);

  const save = async () => {
    setSaving(true);
    try {
      await companyApi.saveSettings(company.id, { ...values.flags, has_restrictions: hasAny(values.flags) });
      if (boards.length > 0) {
        setPreferenceId(await saveBoardPreference(company.id, preferenceId, preferenceBody(values.defaultBoard, values.visibleBoards)));
      }
      await mapping.savePending();
      toast.success("Company settings updated successfully");
      onSaved();
    } catch {
      toast.error("Failed to save company settings");
    } finally {
      setSaving(false);
    }
  };

  const address = companyAddress(company);
  return (
    <>
      <DialogHeader>
        <DialogTitle className="flex items-center gap-2">
          <Building2 className="size-5" aria-hidden />
          {company.name}
        </DialogTitle>
        <DialogDescription className="flex flex-wrap gap-2">
          <Badge>ID: {company.id}</Badge>
          <Badge>Identifier: {company.identifier}</Badge>
        </DialogDescription>
      </DialogHeader>
      <section className="grid gap-2 text-sm">
        <h4 className="font-medium">Company Information</h4>
        <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1">
          <dt className="text-muted-foreground">Phone Number</dt>
          <dd>{company.phone_number || "No phone number"}</dd>
          <dt className="text-muted-foreground">Fax Number</dt>
          <dd>{company.fax_number || "No fax number"}</dd>
          <dt className="text-muted-foreground">Address</dt>
          <dd>{address || "No address provided"}</dd>
        </dl>
      </section>
      <section className="grid gap-2">
        <h4 className="font-medium">Board Preferences</h4>
        {loadingBoards ? (
          <p className="text-sm text-muted-foreground">Loading preferences...</p>
        ) : (
          <BoardFields
            boards={boards}
            defaultBoard={values.defaultBoard}
            visibleBoards={values.visibleBoards}
            onDefaultBoardChange={(defaultBoard) => setValues((current) => ({ ...current, defaultBoard }))}
            onVisibleBoardsChange={(visibleBoards) => setValues((current) => ({ ...current, visibleBoards }))}
          />
        )}
      </section>
      <section className="grid gap-2">
        <h4 className="font-medium">Remote Access Preferences</h4>
        <div className="flex items-center justify-between gap-4 rounded-md border p-3">
          <div>
            <p className="text-sm font-medium">Remote Access</p>
            <p className="text-xs text-muted-foreground">Enable this option to allow remote access for this company</p>
          </div>
          <SwitchControl
            label="Remote Access"
            checked={values.flags.remote_access}
            onCheckedChange={(remote_access) => setValues((current) => ({ ...current, flags: { ...current.flags, remote_access } }))}
          />
        </div>
        {values.flags.remote_access && hasPermission("companies_manage_remote_access_agreements") && <AgreementSection mapping={mapping} />}
      </section>
      <DialogFooter>
        <Button variant="outline" onClick={onCancel}>
          Cancel
        </Button>
        <Button disabled={!changed || saving} onClick={() => void save()}>
          {saving ? "Saving..." : "Save Changes"}
        </Button>
      </DialogFooter>
    </>
  );
}
