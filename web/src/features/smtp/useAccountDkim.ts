import { useState } from "react";
import { toast } from "sonner";
import { useRunning } from "@/lib/useRunning";
import { smtpService } from "./smtpService";
import type { CompanyAccount, DnsRecord } from "./smtpTypes";

/** The account's DKIM switch and the DNS record dialog's state. */
export function useAccountDkim(companyId: number, patchAccount: (fields: Partial<CompanyAccount>) => void) {
  const [saving, run] = useRunning();
  const [recordOpen, setRecordOpen] = useState(false);
  const [recordLoading, setRecordLoading] = useState(false);
  const [record, setRecord] = useState<DnsRecord | null>(null);

  const switchSigning = (allow: boolean) =>
    run(async () => {
      const answer = await smtpService.updateCompanySMTPUserDKIMSigning(companyId, allow);
      if (answer.success) {
        patchAccount({ allow_dkim_signing: allow });
        toast.success(`DKIM signing ${allow ? "enabled" : "disabled"} successfully.`);
      } else {
        toast.error(answer.message || "Failed to update DKIM signing setting");
      }
    });

  const showRecord = async () => {
    setRecord(null);
    setRecordOpen(true);
    setRecordLoading(true);
    const answer = await smtpService.getCompanyDKIMDNSRecord(companyId);
    if (answer.success && answer.data) setRecord(answer.data);
    else toast.error(answer.message || "Failed to fetch company DKIM DNS record");
    setRecordLoading(false);
  };

  return { saving, switchSigning, recordOpen, setRecordOpen, recordLoading, record, showRecord };
}
