import { useCallback, useEffect, useRef, useState, type MouseEvent } from "react";
import { selectIsChatServiceAvailable, selectIsOfficeOpen } from "@/features/app-settings";
import { useAppSelector } from "@/lib/store";
import { Badge } from "@/components/ui/badge";
import { Button } from "@/components/ui/button";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { cn } from "@/lib/utils";
import { ContactMethodCards } from "./ContactMethodCards";
import { ContactPicker } from "./ContactPicker";
import { DescriptionStep } from "./DescriptionStep";

import { RequestDetails } from "./RequestDetails";
import { supportApi, type ContactSearchResult } from "./supportApi";
import { SupportPageDialogs } from "./SupportPageDialogs";
import { CONTACT_PICKERS } from "./supportRules";
import { useGuideRun } from "./useGuideRun";
import { useTicketCreation } from "./useTicketCreation";

/** Scrolls the page so the contact methods sit near the top of its scrolling area. */
function revealMethods(block: HTMLElement | null) {
  let area = block?.parentElement ?? null;
  while (area && !/(auto|scroll)/.test(getComputedStyle(area).overflowY)) area = area.parentElement;
  if (!block || !area) return;
  const share = window.innerHeight <= 900 ? 0.04 : 0.08;
  const top = block.getBoundingClientRect().top - area.getBoundingClientRect().top + area.scrollTop - area.clientHeight * share;
  void area.scrollTo({ top, behavior: "smooth" });
}

/** New request: describe, let the guide prepare the ticket, then choose how support answers. */
export function SupportPage() {
  const user = useSessionSelector((auth) => auth.user);
  const officeOpen = useAppSelector(selectIsOfficeOpen);
  const chatAvailable = useAppSelector(selectIsChatServiceAvailable);
  const [description, setDescription] = useState("");
  const [files, setFiles] = useState<File[]>([]);
  const [contact, setContact] = useState<ContactSearchResult | null>(null);
  const [editing, setEditing] = useState(false);
  const [schedulingAvailable, setSchedulingAvailable] = useState(false);
  const [checkedFor, setCheckedFor] = useState<number | undefined | null>(null);
  const [confirmSchedule, setConfirmSchedule] = useState(false);
  const descriptionRef = useRef<HTMLTextAreaElement>(null);
  const methodsRef = useRef<HTMLDivElement>(null);
  const guide = useGuideRun(useCallback(() => revealMethods(methodsRef.current), []));
  const { result, setResult } = guide;

  const clearForm = () => {
    setDescription("");
    setFiles([]);
    setEditing(false);
    guide.reset();
  };
  const creation = useTicketCreation({
    form: { description, summary: result.summary, guide: result, files, contact },
    user,
    clearForm,
    clearContact: () => setContact(null),
  });
  const { running, setFailures } = creation;

  useEffect(() => descriptionRef.current?.focus(), []);

  const contactId = contact?.id;
  useEffect(() => {
    let current = true;
    supportApi
      .schedulingAvailable(contactId)
      .catch(() => false)
      .then((available) => {
        if (!current) return;
        setSchedulingAvailable(available);
        setCheckedFor(contactId);
      });
    return () => {
      current = false;
    };
  }, [contactId]);

  const checkingScheduling = checkedFor !== contactId;
  const guideRunning = guide.stage === "running";
  const guideDone = guide.stage === "done";
  const busy = running !== null || guideRunning;
  const collapsed = guideDone && !editing && !busy;

  const runGuide = () => {
    setFailures(0);
    void guide.run(description);
  };

  const continueOn = () => {
    if (!description.trim()) return descriptionRef.current?.focus();
    if (result.summary) void creation.sendRequest();
    else runGuide();
  };

  const reset = () => {
    guide.reset();
    setContact(null);
    setFiles([]);
    setEditing(false);
    setFailures(0);
    descriptionRef.current?.focus();
  };

  const toggleEditAround = (event: MouseEvent) => {
    if (event.target === event.currentTarget && guideDone && !busy) setEditing((on) => !on);
  };

  const blocked = !result.summary || running !== null || guideRunning;

  return (
    <div className="h-full overflow-y-auto" onClick={toggleEditAround}>
      <div className="mx-auto max-w-4xl space-y-6 p-4 sm:p-8" onClick={toggleEditAround}>
        {guide.stage === "idle" && <h2 className="text-2xl font-semibold">Step 1: How can we help?</h2>}
        {guideRunning && <h2 className="text-2xl font-semibold">Preparing ticket details...</h2>}
        {user && CONTACT_PICKERS.includes(user.role) && (
          <ContactPicker user={user} contact={contact} onChoose={setContact} disabled={busy} />
        )}

        {guide.stage !== "idle" && (
          <div className="space-y-2">
            {guideDone && !running && (
              <Badge className="border-amber-300 bg-amber-50 text-amber-800">Details ready - not submitted yet</Badge>
            )}
            {guide.showProgress && (
              <div role="progressbar" aria-valuenow={Math.round(guide.progress)} className="h-1.5 overflow-hidden rounded bg-muted">
                <div className="h-full bg-primary transition-all" style={{ width: `${guide.progress}%` }} />
              </div>
            )}
            <RequestDetails
              running={guideRunning}
              summary={result.summary}
              onSummary={(summary) => setResult({ ...result, summary })}
              workflow={result.sla?.workflow ?? null}
              onWorkflow={(workflow) =>
                setResult({ ...result, sla: { impact: result.sla?.impact ?? "", priority: result.sla?.priority ?? "", workflow } })
              }
              collapsed={collapsed}
              editing={editing}
              onEdit={() => setEditing(true)}
            />
          </div>
        )}

        <DescriptionStep
          collapsed={collapsed}
          description={description}
          onDescription={setDescription}
          readOnly={guideRunning}
          files={files}
          onFiles={setFiles}
          disabled={busy}
          inputRef={descriptionRef}
          onEdit={() => setEditing(true)}
        />

        <div className="flex gap-2">
          {guide.stage === "idle" && (
            <Button onClick={continueOn} disabled={busy}>
              Continue
            </Button>
          )}
          {guideDone && (
            <>
              <Button variant="outline" onClick={reset} disabled={busy}>
                Reset
              </Button>
              <Button
                variant="outline"
                onClick={() => setEditing((on) => !on)}
                disabled={busy}
                title={editing ? "Done editing" : "Edit summary and details"}
              >
                {editing ? "Update" : "Edit"}
              </Button>
            </>
          )}
        </div>

        <div
          ref={methodsRef}
          className={cn("space-y-3", (!guideDone || busy) && "pointer-events-none opacity-50")}
          inert={!guideDone || busy}
        >
          <h2 className="text-lg font-semibold">Step 2: Choose how we contact you</h2>
          <ContactMethodCards
            contact={contact}
            blocked={blocked}
            officeOpen={officeOpen}
            chatAvailable={chatAvailable}
            schedulingAvailable={schedulingAvailable}
            schedulingBusy={running === "schedule" || checkingScheduling}
            onRequest={() => void creation.sendRequest()}
            onCallback={() => creation.setCallbackOpen(true)}
            onChat={() => void creation.startChat()}
            onSchedule={() => (contact ? setConfirmSchedule(true) : void creation.schedule())}
          />
        </div>
      </div>

      <SupportPageDialogs
        creation={creation}
        contact={contact}
        summary={result.summary}
        confirmSchedule={confirmSchedule}
        onConfirmSchedule={setConfirmSchedule}
        onContactCleared={() => setContact(null)}
        clearForm={clearForm}
      />
    </div>
  );
}
