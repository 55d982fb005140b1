import { useCallback, useEffect, useState } from "react";
import { smtpService } from "./smtpService";
import type { CompanyAccount, CompanySmtpUser } from "./smtpTypes";

/** The company's account information, held only while the dialog is open. */
export function useCompanyAccount(companyId: number, open: boolean) {
  const [info, setInfo] = useState<CompanySmtpUser | null>(null);
  const [loading, setLoading] = useState(false);

  const reload = useCallback(async () => {
    setLoading(true);
    try {
      setInfo(await smtpService.getCompanySMTPUser(companyId));
    } finally {
      setLoading(false);
    }
  }, [companyId]);

  useEffect(() => {
    if (!open) {
      setInfo(null);
      return;
    }
    let alive = true;
    setLoading(true);
    smtpService
      .getCompanySMTPUser(companyId)
      .then((answer) => alive && setInfo(answer))
      .finally(() => alive && setLoading(false));
    return () => {
      alive = false;
    };
  }, [open, companyId]);

  const patchAccount = useCallback(
    (fields: Partial<CompanyAccount>) => setInfo((held) => (held?.account ? { ...held, account: { ...held.account, ...fields } } : held)),
    [],
  );

  return { info, setInfo, loading, reload, patchAccount };
}
