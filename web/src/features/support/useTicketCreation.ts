import { useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { toast } from "sonner";
import { appendActiveCallback } from "@/lib/activeCallbacks";
import { chatStartApi, closeChatsAndStartNew, type OpenChat } from "@/features/chat";
import { navigateToCompanyTicket, navigateToMyTicket, ticketApi, type Ticket } from "@/features/tickets";
import { openExternalLink } from "@/lib/openExternalLink";
import { openSchedulingPage, schedulingUrlOf, timeZestApi } from "@/features/scheduling";
import type { User } from "@/lib/session/types";
import { createSupportTicket, type RequestForm } from "./createSupportTicket";
import { replyText } from "@/lib/api/replyText";
import { prefixedSummary, type SummaryPrefix } from "./prefixedSummary";
import { contactName } from "./supportApi";
import { createdTicketView } from "./supportRules";

export type FailedAction = { kind: "submit" } | { kind: "callback"; phone: string } | { kind: "chat" } | { kind: "schedule" };
export type Running = FailedAction["kind"] | null;

interface Options {
  form: RequestForm;
  user: User | null;
  clearForm: () => void;
  clearContact: () => void;
}

/** The four ways to create the ticket, their dialogs and the failure count. */
export function useTicketCreation({ form, user, clearForm, clearContact }: Options) {
  const navigate = useNavigate();
  const [running, setRunning] = useState<Running>(null);
  const [created, setCreated] = useState<{ id: number; link?: string | null } | null>(null);
  const [failures, setFailures] = useState(0);
  const [failed, setFailed] = useState<FailedAction | null>(null);
  const [errorOpen, setErrorOpen] = useState(false);
  const [submittedOpen, setSubmittedOpen] = useState(false);
  const [callbackOpen, setCallbackOpen] = useState(false);
  const [openChats, setOpenChats] = useState<{ ticketId: number; chats: OpenChat[] } | null>(null);
  const toChat = (chatId?: number) => void navigate({ to: "/dashboard/chat", search: (chatId === undefined ? {} : { chatId }) as never });

  const fail = (action: FailedAction) => {
    setFailures((count) => count + 1);
    setFailed(action);
    setErrorOpen(true);
  };

  const create = async (summary: string, alwaysSla: boolean): Promise<Ticket | null> => {
    const ticket = await createSupportTicket(form, summary, alwaysSla);
    if (!ticket) return null;
    setCreated({ id: ticket.id, link: ticket.link });
    setFailures(0);
    return ticket;
  };

  const prefixed = (prefix: SummaryPrefix) => prefixedSummary(prefix, form.summary);

  const sendRequest = async () => {
    setRunning("submit");
    try {
      await create(form.summary, true);
      setSubmittedOpen(true);
      clearForm();
    } catch (error) {
      toast.error(replyText(error, "Failed to create ticket. Please try again.", ["message", "detail"]));
      fail({ kind: "submit" });
    } finally {
      setRunning(null);
    }
  };

  const requestCallback = async (phone: string) => {
    setRunning("callback");
    const summary = prefixed("(Call Me) ");
    try {
      const ticket = await create(summary, false);
      if (!ticket) {
        toast.error("Failed to create ticket. Response was not as expected.");
        fail({ kind: "callback", phone });
        return;
      }
      toast.success("Ticket created successfully!");
      try {
        const body = { phone_number: phone, ticket_id: ticket.id, ticket_summary: summary, on_behalf_of_other: Boolean(form.contact) };
        const reply = await ticketApi.createCallback(ticket.id, body);
        toast.success("Callback requested. We'll call you soon!");
        if (reply?.call_id !== undefined) {
          appendActiveCallback({
            call_id: String(reply.call_id),
            ticket_id: String(ticket.id),
            ticket_summary: summary,
            created_at: new Date().toISOString(),
            phone_number: phone,
          });
        }
      } catch (error) {
        toast.error(replyText(error, "Failed to request callback. Please try again or contact support directly.", ["message", "detail"]));
      }
      setCallbackOpen(false);
      setSubmittedOpen(true);
      clearForm();
    } catch (error) {
      toast.error(replyText(error, "Failed to create ticket or request callback. Please try again.", ["message", "detail"]));
      fail({ kind: "callback", phone });
    } finally {
      setRunning(null);
    }
  };

  const startChat = async () => {
    setRunning("chat");
    try {
      const ticket = await create(prefixed("(Chat) "), false);
      if (!ticket) {
        toast.error("Failed to create support request. Please try again.");
        fail({ kind: "chat" });
        return;
      }
      try {
        const reply = await chatStartApi.startChat(ticket.id);
        if (reply.success && reply.chat) {
          toast.success("Support request created. Starting chat...");
          clearForm();
          clearContact();
          toChat(reply.chat.id);
        } else if (reply.success === false && reply.open_chats) {
          setOpenChats({ ticketId: ticket.id, chats: reply.open_chats });
          toast.success("Ticket created successfully!");
        } else {
          toast.info("Support request created. Navigating to chat...");
          toChat();
        }
      } catch {
        toast.error("Support request created, but couldn't start a new chat.");
        toChat();
      }
    } catch (error) {
      toast.error(replyText(error, "Failed to create support request. Please try again.", ["message", "detail"]));
      fail({ kind: "chat" });
    } finally {
      setRunning(null);
    }
  };

  const schedule = async () => {
    setRunning("schedule");
    const contact = form.contact;
    try {
      const ticket = await create(prefixed("(Schedule) "), false);
      if (!ticket) {
        toast.error("Failed to create ticket. Please try again.");
        fail({ kind: "schedule" });
        return;
      }
      if (ticket.call_scheduling_available === false) {
        toast.error("Scheduling is not available for this ticket type. Please use a different contact method.");
        setSubmittedOpen(true);
        clearForm();
        clearContact();
        return;
      }
      try {
        const reply = await timeZestApi.createSchedulingRequest(ticket.id);
        const url = schedulingUrlOf(reply);
        if (contact && reply.success) {
          toast.success(`Ticket created and scheduling email sent to ${contact.first_name ?? contactName(contact)}`);
          setSubmittedOpen(true);
          clearForm();
          clearContact();
        } else if (!contact && url) {
          toast.success("Ticket created. Opening scheduling...");
          await openSchedulingPage(url);
          clearForm();
          clearContact();
        } else {
          toast.error(reply.error || "Failed to create scheduling request");
          setSubmittedOpen(true);
        }
      } catch {
        toast.error("Ticket created, but failed to open scheduling. Please try scheduling from the ticket page.");
        setSubmittedOpen(true);
      }
    } catch (error) {
      toast.error(replyText(error, "Failed to create ticket for scheduling. Please try again.", ["message", "detail"]));
      fail({ kind: "schedule" });
    } finally {
      setRunning(null);
    }
  };

  const closeChatsAndStart = async () => {
    if (!openChats) return;
    const landing = await closeChatsAndStartNew(openChats.ticketId, openChats.chats);
    setOpenChats(null);
    if (landing.chatId !== undefined) clearForm();
    toChat(landing.chatId);
  };

  const viewTicket = () => {
    if (!created) return;
    const view = createdTicketView(user?.role, Boolean(form.contact), created.link);
    if (view.kind === "psa") void openExternalLink(view.link);
    else if (view.kind === "company") navigateToCompanyTicket(navigate, created.id);
    else navigateToMyTicket(navigate, created.id);
  };

  const retry = () => {
    setErrorOpen(false);
    if (!failed) return;
    if (failed.kind === "submit") void sendRequest();
    else if (failed.kind === "callback") void requestCallback(failed.phone);
    else if (failed.kind === "chat") void startChat();
    else void schedule();
  };

  const closeError = () => {
    setErrorOpen(false);
    setFailures(0);
  };

  return {
    running,
    created,
    failures,
    setFailures,
    errorOpen,
    closeError,
    retry,
    submittedOpen,
    setSubmittedOpen,
    callbackOpen,
    setCallbackOpen,
    openChats,
    setOpenChats,
    sendRequest,
    requestCallback,
    startChat,
    schedule,
    closeChatsAndStart,
    viewTicket,
    toChat,
  };
}
