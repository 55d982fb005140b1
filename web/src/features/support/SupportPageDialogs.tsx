import { CallbackRequestDialog } from "./CallbackRequestDialog";
import { prefixedSummary } from "./prefixedSummary";
import { contactName, type ContactSearchResult } from "./supportApi";
import { ErrorDialog, OpenChatsCreatedDialog, ScheduleConfirmDialog, SubmittedDialog } from "./SupportDialogs";
import type { useTicketCreation } from "./useTicketCreation";

function callbackMessage(contact: ContactSearchResult | null) {
  if (!contact) return "We will create a ticket for your issue and then call you back at the number you provide.";
  const name = contactName(contact);
  return name
    ? `We will create a ticket for this issue and then call ${name} back at the number you provide.`
    : "We will create a ticket for this issue and then call the client back at the number you provide.";
}

interface Props {
  creation: ReturnType<typeof useTicketCreation>;
  contact: ContactSearchResult | null;
  summary: string;
  confirmSchedule: boolean;
  onConfirmSchedule: (open: boolean) => void;
  onContactCleared: () => void;
  clearForm: () => void;
}

/** The support page's dialogs: callback number, schedule confirmation, submitted, open chats, error. */
export function SupportPageDialogs({ creation, contact, summary, confirmSchedule, onConfirmSchedule, onContactCleared, clearForm }: Props) {
  const { running } = creation;
  return (
    <>
      {creation.callbackOpen && (
        <CallbackRequestDialog
          summary={prefixedSummary("(Call Me) ", summary)}
          initialPhone={contact?.phone_number}
          useCache={!contact}
          busy={running === "callback"}
          message={callbackMessage(contact)}
          onSubmit={(digits) => void creation.requestCallback(digits)}
          onClose={() => creation.setCallbackOpen(false)}
        />
      )}
      {confirmSchedule && contact && (
        <ScheduleConfirmDialog
          firstName={contact.first_name ?? ""}
          email={contact.email ?? ""}
          summary={summary}
          onClose={() => onConfirmSchedule(false)}
          onConfirm={() => {
            onConfirmSchedule(false);
            void creation.schedule();
          }}
        />
      )}
      {creation.submittedOpen && (
        <SubmittedDialog
          onViewTicket={creation.viewTicket}
          onClose={() => {
            creation.setSubmittedOpen(false);
            onContactCleared();
          }}
        />
      )}
      {creation.openChats && (
        <OpenChatsCreatedDialog
          ticketId={creation.openChats.ticketId}
          chats={creation.openChats.chats}
          onCloseAndStart={() => void creation.closeChatsAndStart()}
          onViewTicket={() => {
            creation.viewTicket();
            clearForm();
            creation.setOpenChats(null);
          }}
          onSeeExisting={() => creation.toChat()}
          onClose={() => creation.setOpenChats(null)}
        />
      )}
      {creation.errorOpen && <ErrorDialog failures={creation.failures} onRetry={creation.retry} onClose={creation.closeError} />}
    </>
  );
}
