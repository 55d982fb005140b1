import { BadgeCheck, Info, MailCheck } from "lucide-react";
import { ConfirmDialog } from "@/components/ui/confirm-dialog";
import { Button } from "@/components/ui/button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { appSettingsDefaults } from "@/lib/settings";
import type { ChatRecord } from "./chatTypes";

interface Props {
  chat: ChatRecord;
  sending: boolean;
  showText: boolean;
  onSend: () => void;
}

function ResendButton({ onSend }: { onSend: () => void }) {
  return (
    <ConfirmDialog
      title="Resend Verification Email?"
      description="This will send a new verification email to the guest. The previous link will remain valid until it expires."
      confirmText="Resend Email"
      plain
      onConfirm={onSend}
      trigger={
        <Button size="sm" variant="link" className="h-auto p-0 text-xs" title="Resend verification email">
          Resend
        </Button>
      }
    />
  );
}

function UnverifiedHint({ allowed }: { allowed: boolean }) {
  return (
    <Popover>
      <PopoverTrigger asChild>
        <button type="button" aria-label="About unverified users" className="text-muted-foreground">
          <Info aria-hidden className="size-4" />
        </button>
      </PopoverTrigger>
      <PopoverContent className="w-72 text-sm">
        <p>This chat came from {appSettingsDefaults.publicSiteName}.</p>
        <p>The user's identity has not been verified.</p>
        {!allowed && <p className="mt-1 text-muted-foreground">Note: This guest email does not match any user account.</p>}
      </PopoverContent>
    </Popover>
  );
}

const tag = "text-[10px] font-semibold";

/** A guest-like client's verification state and the way to verify them. */
export function VerificationStatus({ chat, sending, showText, onSend }: Props) {
  if (chat.client_verified) {
    return (
      <span className={`flex items-center gap-1 text-green-600 ${tag}`}>
        <BadgeCheck aria-hidden className="size-3" /> VERIFIED
      </span>
    );
  }
  let state;
  if (chat.is_closed || !chat.verification_allowed) state = <span className={`text-orange-600 ${tag}`}>UNVERIFIED</span>;
  else if (chat.verification_pending) {
    state = (
      <span className={`flex items-center gap-1 text-blue-600 ${tag}`}>
        <MailCheck aria-hidden className="size-3" /> EMAIL SENT <ResendButton onSend={onSend} />
      </span>
    );
  } else {
    state = (
      <Button
        size="sm"
        variant="outline"
        className="h-6 px-2 text-xs"
        title="Send verification email to guest"
        aria-label="Verify Email"
        disabled={sending}
        onClick={onSend}
      >
        <MailCheck aria-hidden />
        {showText && (sending ? "Sending..." : "Verify Email")}
      </Button>
    );
  }
  return (
    <span className="flex items-center gap-1">
      {state}
      {!chat.is_closed && <UnverifiedHint allowed={chat.verification_allowed} />}
    </span>
  );
}

export function UnverifiedBanner({ allowed }: { allowed: boolean }) {
  return (
    <div
      role="alert"
      data-testid="unverified-banner"
      className="border-b border-orange-300 bg-orange-50 px-4 py-2 text-sm text-orange-900 dark:bg-orange-950 dark:text-orange-100"
    >
      <p className="font-semibold">Unverified User</p>
      <p>
        {allowed
          ? "This user is unverified and may not be who they claim to be. Confirm identity before sharing sensitive data or granting system access."
          : "This user's email address does not match any existing client accounts. Exercise caution before sharing sensitive data or granting system access."}
      </p>
    </div>
  );
}
