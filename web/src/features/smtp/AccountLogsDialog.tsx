import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { MailLogView } from "./MailLogView";

/** The relay's mail log narrowed to one account. */
export function AccountLogsDialog({
  companyName,
  accountName,
  onClose,
}: {
  companyName: string;
  accountName: string;
  onClose: () => void;
}) {
  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-6xl overflow-y-auto">
        <DialogHeader>
          <DialogTitle>Email Service Account Logs - {companyName}</DialogTitle>
          <DialogDescription>SMTP mail logs for {accountName || "this account"}</DialogDescription>
        </DialogHeader>
        <MailLogView extraFilters={{ user_username: accountName }} title="" showUserColumn={false} />
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            Close
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
