import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { ptoService } from "./ptoService";
import type { EmployeeApprover, PtoSettings, SimpleMember } from "./ptoServiceTypes";
import { DEFAULT_SETTINGS, hasUnsavedChanges, settingsPayload, withDefaults } from "./settingsRules";

/** A working copy the page edits and the saved copy it is compared with. */
export function usePtoSettings() {
  const [working, setWorking] = useState<PtoSettings>(DEFAULT_SETTINGS);
  const [saved, setSaved] = useState<PtoSettings>(DEFAULT_SETTINGS);
  const [members, setMembers] = useState<SimpleMember[]>([]);
  const [approvers, setApprovers] = useState<EmployeeApprover[]>([]);
  const [loading, setLoading] = useState(true);
  const [saving, setSaving] = useState(false);
  const dirty = hasUnsavedChanges(working, saved);

  const loadSettings = useCallback(async () => {
    try {
      const [answer, list] = await Promise.all([ptoService.getPTOSettings(), ptoService.getSimpleMembers()]);
      setMembers(list);
      if (answer.success && answer.settings) {
        const settings = withDefaults(answer.settings);
        setWorking(settings);
        setSaved(settings);
      } else {
        toast.error("Failed to load settings");
      }
    } catch (error) {
      console.error("Failed to load settings:", error);
      toast.error("Failed to load settings");
    }
  }, []);

  const loadApprovers = useCallback(async () => {
    const answer = await ptoService.getEmployeeApprovers();
    setApprovers(answer.employees);
  }, []);

  useEffect(() => {
    void loadSettings()
      .then(loadApprovers)
      .finally(() => setLoading(false));
  }, [loadSettings, loadApprovers]);

  const save = useCallback(async (): Promise<boolean> => {
    setSaving(true);
    try {
      const answer = await ptoService.updatePTOSettings(settingsPayload(working));
      if (!answer.success) {
        toast.error(answer.message || "Failed to save settings");
        return false;
      }
      toast.success("PTO settings updated successfully");
      setSaved(working);
      return true;
    } catch (error) {
      console.error("Failed to save settings:", error);
      toast.error("Failed to save settings");
      return false;
    } finally {
      setSaving(false);
    }
  }, [working]);

  const change = useCallback((changes: Partial<PtoSettings>) => setWorking((current) => ({ ...current, ...changes })), []);
  const discard = useCallback(() => setWorking(saved), [saved]);
  const changeApprover = useCallback(
    (row: EmployeeApprover) => setApprovers((rows) => rows.map((old) => (old.employee_id === row.employee_id ? row : old))),
    [],
  );

  return { working, members, approvers, loading, saving, dirty, change, discard, save, loadSettings, loadApprovers, changeApprover };
}
