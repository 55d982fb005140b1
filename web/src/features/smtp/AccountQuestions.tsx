import { toast } from "sonner";
import { AsyncConfirmDialog } from "@/components/ui/async-confirm-dialog";
import { smtpService } from "./smtpService";
import type { SmtpResult } from "./smtpTypes";

interface QuestionProps {
  companyId: number;
  onClose: () => void;
  onDone: () => void;
}

/** An answer saying `success: false` fails like a failed request; any other answer succeeds. */
const succeeded = (answer: SmtpResult) => answer.success !== false;

async function ask(call: () => Promise<SmtpResult>, done: string, failed: string, onDone: () => void) {
  const ok = await call().then(succeeded, () => false);
  if (!ok) {
    toast.error(failed);
    return;
  }
  toast.success(done);
  onDone();
}

export function ResetPasswordQuestion({ companyId, onClose, onDone }: QuestionProps) {
  return (
    <AsyncConfirmDialog
      title="Reset Password"
      description="Are you sure you want to reset the password?"
      confirmLabel="Reset"
      runningLabel="Resetting..."
      destructive={false}
      onClose={onClose}
      onConfirm={() =>
        ask(
          () => smtpService.resetCompanySMTPUserPassword(companyId),
          "Password reset successfully. New password saved in IT Glue and SMTP user updated.",
          "Failed to reset password. Please try again.",
          onDone,
        )
      }
    >
      <p className="text-sm text-muted-foreground">This password is auto generated and will be saved in IT Glue.</p>
    </AsyncConfirmDialog>
  );
}

/** Sends the opposite of `active`: an inactive account is enabled, any other disabled. */
export function AccountStatusQuestion({ companyId, active, onClose, onDone }: QuestionProps & { active: boolean }) {
  const verb = active ? "disable" : "enable";
  const title = active ? "Disable" : "Enable";
  return (
    <AsyncConfirmDialog
      title={`${title} Account`}
      description={`Are you sure you want to ${verb} this service email account?`}
      confirmLabel={title}
      runningLabel={active ? "Disabling..." : "Enabling..."}
      destructive={active}
      onClose={onClose}
      onConfirm={() =>
        ask(
          () => smtpService.updateCompanySMTPUserStatus(companyId, !active),
          `Email service account ${verb}d successfully.`,
          `Failed to ${verb} account. Please try again.`,
          onDone,
        )
      }
    />
  );
}

export function DeleteAccountQuestion({ companyId, onClose, onDone }: QuestionProps) {
  return (
    <AsyncConfirmDialog
      title="Delete Account"
      description="Are you sure you want to delete this service email account?"
      confirmLabel="Delete"
      cancelLabel="Close"
      runningLabel="Deleting..."
      onClose={onClose}
      onConfirm={() =>
        ask(
          () => smtpService.deleteCompanySMTPUser(companyId),
          "Email service account deleted successfully.",
          "Failed to delete account. Please try again.",
          onDone,
        )
      }
    />
  );
}
