import { useCallback, useState } from "react";
import { toast } from "sonner";
import { configFromForm, defaultForm, formChanged, formFromConfig, type ConfigurationForm, type ListKey } from "./configurationForm";
import { DEFAULT_CONFIG } from "./smtpChoices";
import { smtpService } from "./smtpService";

export type FieldErrors = Partial<Record<ListKey, string[]>>;

const LIST_CHECKS: { key: ListKey; join: string; required: string; missing: string; failed: string }[] = [
  {
    key: "listen_addresses",
    join: " ",
    required: "Listen addresses are required",
    missing: "Listen addresses cannot be empty",
    failed: "Listen addresses validation failed: ",
  },
  {
    key: "allowed_networks",
    join: " ",
    required: "Allowed networks are required",
    missing: "Allowed networks cannot be empty",
    failed: "Allowed networks validation failed: ",
  },
  {
    key: "allowed_domains",
    join: ",",
    required: "Allowed domains are required - use '*' to allow all addresses",
    missing: "Allowed domains cannot be empty",
    failed: "Allowed domains validation failed: ",
  },
];

const CLEAN: Record<ListKey, (text: string) => string> = {
  listen_addresses: smtpService.cleanListenAddresses,
  allowed_networks: smtpService.cleanAllowedNetworks,
  allowed_domains: smtpService.cleanAllowedDomains,
};
const VALIDATE: Record<ListKey, (text: string) => string[]> = {
  listen_addresses: smtpService.validateListenAddresses,
  allowed_networks: smtpService.validateAllowedNetworks,
  allowed_domains: smtpService.validateAllowedDomains,
};

/** The Configuration tab's form: loading, the saved copy it is compared with, and the checked save. */
export function useSmtpConfiguration() {
  const [form, setForm] = useState<ConfigurationForm>(defaultForm);
  const [saved, setSaved] = useState<ConfigurationForm | null>(null);
  const [fieldErrors, setFieldErrors] = useState<FieldErrors>({});
  const [loading, setLoading] = useState(false);
  const [saving, setSaving] = useState(false);

  const load = useCallback(async () => {
    setLoading(true);
    try {
      const loaded = formFromConfig({ ...DEFAULT_CONFIG, ...(await smtpService.getSMTPConfig()) });
      setForm(loaded);
      setSaved(loaded);
      setFieldErrors({});
    } catch (error) {
      console.error("Failed to load SMTP configuration:", error);
      toast.error("Failed to load SMTP configuration");
    } finally {
      setLoading(false);
    }
  }, []);

  /** Checks and sends the form; every refusal ends in exactly one toast. Resolves whether it was saved. */
  const save = useCallback(async (): Promise<boolean> => {
    const empty = LIST_CHECKS.filter((check) => form[check.key].length === 0);
    if (empty.length > 0) {
      setFieldErrors(Object.fromEntries(empty.map((check) => [check.key, [check.required]])));
      toast.error(`Required fields missing: ${empty[0].missing}`);
      return false;
    }
    const lists = Object.fromEntries(LIST_CHECKS.map(({ key, join }) => [key, CLEAN[key](form[key].join(join))])) as Record<
      ListKey,
      string
    >;
    const errors = Object.fromEntries(LIST_CHECKS.map(({ key }) => [key, VALIDATE[key](lists[key])])) as Record<ListKey, string[]>;
    setFieldErrors(errors);
    const failing = LIST_CHECKS.find(({ key }) => errors[key].length > 0);
    if (failing) {
      toast.error(failing.failed + errors[failing.key][0]);
      return false;
    }
    const config = configFromForm(form, lists);
    const configErrors = smtpService.validateSMTPConfig(config);
    if (configErrors.length > 0) {
      toast.error(configErrors[0]);
      return false;
    }
    setSaving(true);
    try {
      const answer = await smtpService.updateSMTPConfig(config);
      if (!answer.success) {
        toast.error(answer.message || "Failed to save SMTP configuration");
        return false;
      }
      toast.success(answer.message || "SMTP configuration saved successfully");
      const cleaned = formFromConfig(config);
      setForm(cleaned);
      setSaved(cleaned);
      await load();
      return true;
    } finally {
      setSaving(false);
    }
  }, [form, load]);

  const discard = useCallback(() => {
    if (saved) setForm(saved);
    setFieldErrors({});
  }, [saved]);

  return { form, setForm, saved, fieldErrors, loading, saving, load, save, discard, changed: formChanged(form, saved) };
}

export type SmtpConfiguration = ReturnType<typeof useSmtpConfiguration>;
