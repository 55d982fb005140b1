import { useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { toast } from "sonner";
import type { Company, User } from "@/lib/session/types";
import { ticketApi } from "../api/ticketApi";
import type { Ticket } from "../api/ticketTypes";
import { appendActiveCallback } from "@/lib/activeCallbacks";
import { callMeBody } from "../callbacks/callMeBody";
import { cachePhone } from "@/lib/phoneNumber";
import { chatStartApi, type OpenChat } from "@/features/chat";
import { closeChatsAndStartNew } from "@/features/chat";
import { openSchedulingPage } from "@/features/scheduling";
import { schedulingUrlOf } from "@/features/scheduling";
import { timeZestApi } from "@/features/scheduling";

interface Options {
  ticket: Ticket | null;
  user: User;
  companies: Company[];
  setBusy: (busy: boolean) => void;
  onNotFound: (error: unknown) => boolean;
}

/** Call Me, Schedule a Call and Live Chat for the ticket shown. */
export function useContactOptions({ ticket, user, companies, setBusy, onNotFound }: Options) {
  const navigate = useNavigate();
  const [openChats, setOpenChats] = useState<OpenChat[] | null>(null);
  const [scheduling, setScheduling] = useState(false);
  const toChat = (chatId?: number) => void navigate({ to: "/dashboard/chat", search: (chatId === undefined ? {} : { chatId }) as never });

  const requestCallback = async (digits: string) => {
    if (!ticket) return;
    cachePhone(digits);
    try {
      const reply = await ticketApi.createCallback(ticket.id, callMeBody(digits, ticket, user, companies));
      toast.success("Callback requested successfully");
      if (reply?.call_id !== undefined) {
        appendActiveCallback({
          call_id: String(reply.call_id),
          ticket_id: String(ticket.id),
          ticket_summary: ticket.summary ?? "",
          created_at: new Date().toISOString(),
          phone_number: digits,
        });
      }
    } catch (error) {
      if (!onNotFound(error)) toast.error("Failed to request callback");
    }
  };

  const schedule = async () => {
    if (!ticket?.call_scheduling_available) return;
    setScheduling(true);
    try {
      const reply = await timeZestApi.createSchedulingRequest(ticket.id);
      const url = schedulingUrlOf(reply);
      if (url) await openSchedulingPage(url);
      else toast.error(reply.error || "Failed to create scheduling request");
    } catch (error) {
      console.error("Scheduling error:", error);
    } finally {
      setScheduling(false);
    }
  };

  const startChat = async () => {
    if (!ticket) return;
    setBusy(true);
    try {
      const reply = await chatStartApi.startChat(ticket.id);
      if (reply.success && reply.chat) {
        toast.success("Starting chat...");
        toChat(reply.chat.id);
      } else if (reply.success === false && reply.open_chats) {
        setOpenChats(reply.open_chats);
      } else {
        toast.info("Navigating to chat...");
        toChat();
      }
    } catch (error) {
      if (!onNotFound(error)) toast.error("Failed to start chat. Please try again.");
    } finally {
      setBusy(false);
    }
  };

  const closeChatsAndStart = async () => {
    if (!ticket || !openChats) return;
    setBusy(true);
    const landing = await closeChatsAndStartNew(ticket.id, openChats);
    setBusy(false);
    setOpenChats(null);
    toChat(landing.chatId);
  };

  return { requestCallback, schedule, scheduling, startChat, openChats, setOpenChats, closeChatsAndStart, toChat };
}
