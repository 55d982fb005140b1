import { useEffect, useState, type ReactNode } from "react";
import { AlertTriangle, CheckCircle2, XCircle } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Label } from "@/components/ui/label";
import { Spinner } from "@/components/ui/spinner";
import { Textarea } from "@/components/ui/textarea";
import { pageNavigation } from "@/lib/navigation";
import type { EmailActionPreview } from "./ptoServiceTypes";
import { FINAL_TEXTS } from "./reviewStates";
import { useEmailDecision } from "./useEmailDecision";

function NoReferrerEffect() {
  useEffect(() => {
    const meta = document.createElement("meta");
    meta.name = "referrer";
    meta.content = "no-referrer";
    document.head.appendChild(meta);
    return () => meta.remove();
  }, []);
  return null;
}

function PreviewCard({ preview }: { preview: EmailActionPreview }) {
  const rows: [string, ReactNode][] = [
    ["Employee", preview.employee_name],
    ["Type", preview.pto_type],
    ["Start", preview.start_date],
    ["End", preview.end_date],
    ["Total days", preview.total_days],
  ];
  return (
    <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 rounded-md border p-3 text-sm">
      {rows.map(([label, value]) => (
        <div key={label} className="contents">
          <dt className="text-muted-foreground">{label}</dt>
          <dd>{value}</dd>
        </div>
      ))}
      {preview.reason && (
        <div className="contents">
          <dt className="text-muted-foreground">Reason</dt>
          <dd className="italic">{preview.reason}</dd>
        </div>
      )}
    </dl>
  );
}

const goToApp = () => pageNavigation.load("/dashboard/admin/pto/approvals");
const GoButton = () => <Button onClick={goToApp}>Go to Quorvelant</Button>;

function Outcome({ icon, title, text, children }: { icon: ReactNode; title: string; text: string; children?: ReactNode }) {
  return (
    <div className="flex flex-col items-center gap-3 text-center">
      {icon}
      <h1 className="text-xl font-semibold">{title}</h1>
      <p className="text-sm text-muted-foreground">{text}</p>
      {children}
    </div>
  );
}

/** Where the links of approval e-mails land; no sign-in needed. */
export function ReviewPage({ token: linkToken }: { token: string }) {
  // Kept from the first address: the address loses its query once the decision is answered.
  const [token] = useState(linkToken);
  const { state, deny, tryAgain } = useEmailDecision(token);
  const [reason, setReason] = useState("");

  let body: ReactNode;
  if (state.kind === "loading") {
    body = (
      <p className="flex items-center justify-center gap-2 text-sm">
        <Spinner className="size-4" /> Loading request…
      </p>
    );
  } else if (state.kind === "approving" || (state.kind === "sending" && state.approve)) {
    body = (
      <div className="grid gap-3">
        <h1 className="text-xl font-semibold">Approving PTO request</h1>
        <PreviewCard preview={state.preview} />
        <p className="flex items-center gap-2 text-sm">
          <Spinner className="size-4" /> Approving this request…
        </p>
      </div>
    );
  } else if (state.kind === "deny" || state.kind === "sending") {
    body = (
      <div className="grid gap-3">
        <h1 className="text-xl font-semibold">Deny PTO request</h1>
        <PreviewCard preview={state.preview} />
        <Label htmlFor="pto-denial-reason">
          Reason for denial <span className="text-red-600">*</span>
        </Label>
        <Textarea
          id="pto-denial-reason"
          rows={4}
          placeholder="Let the employee know why this request is being denied…"
          value={reason}
          onChange={(event) => setReason(event.target.value)}
        />
        <Button variant="destructive" disabled={state.kind === "sending" || !reason.trim()} onClick={() => void deny(reason.trim())}>
          Confirm Denial
        </Button>
      </div>
    );
  } else if (state.kind === "success") {
    body = (
      <Outcome
        icon={<CheckCircle2 className="size-12 text-green-600" />}
        title={state.approve ? "Approved" : "Denied"}
        text={`The PTO request has been ${state.approve ? "approved" : "denied"}.`}
      >
        <p className="text-sm">You can safely close this tab.</p>
        <p className="text-sm text-muted-foreground">Need to do something else?</p>
        <GoButton />
      </Outcome>
    );
  } else if (state.kind === "final") {
    body = (
      <Outcome icon={<XCircle className="size-12 text-muted-foreground" />} {...FINAL_TEXTS[state.outcome]}>
        <GoButton />
      </Outcome>
    );
  } else {
    body = (
      <Outcome
        icon={<AlertTriangle className="size-12 text-amber-500" />}
        title="Something went wrong"
        text="We couldn't complete that. Please try again."
      >
        <div className="flex gap-2">
          <Button variant="outline" onClick={tryAgain}>
            Try again
          </Button>
          <GoButton />
        </div>
      </Outcome>
    );
  }

  return (
    <div className="flex min-h-screen items-center justify-center bg-muted p-4">
      <NoReferrerEffect />
      <Card className="w-full max-w-md">
        <CardHeader className="sr-only">
          <CardTitle>PTO request decision</CardTitle>
          <CardDescription>Jexa Helpdesk</CardDescription>
        </CardHeader>
        <CardContent className="pt-6">{body}</CardContent>
      </Card>
    </div>
  );
}
