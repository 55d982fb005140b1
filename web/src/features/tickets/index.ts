export { openExternalLink, openPsaTicket } from "./openExternalLink";
export { ticketApi } from "./api/ticketApi";
export type { CreateTicketInput, SlaSelection, Ticket, TicketGuideEvent } from "./api/ticketTypes";
export { navigateToMyTicket, navigateToCompanyTicket } from "./ticketNavigation";
export { timeZestApi, type SchedulingReply } from "./scheduling/timeZestApi";
export { openSchedulingPage } from "./scheduling/openSchedulingPage";
export { schedulingUrlOf } from "./scheduling/schedulingAddress";
export { chatStartApi, type OpenChat } from "./chats/chatStartApi";
export { closeChatsAndStartNew } from "./chats/closeChatsAndStartNew";
export {
  appendActiveCallback,
  CALLBACK_STATUS_CHANGED,
  readActiveCallbacks,
  sameCall,
  writeActiveCallbacks,
  type ActiveCallback,
  type CallbackState,
} from "./callbacks/activeCallbacks";
export { cachePhone, formatPhone, phoneDigits, readCachedPhone } from "./callbacks/phoneNumber";
export { AttachFilesButton } from "./files/AttachFilesButton";
export { FileChips } from "./files/FileChips";
export { openChatsText } from "./detail/openChatsText";
