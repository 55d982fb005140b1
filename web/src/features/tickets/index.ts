export { openExternalLink, openPsaTicket } from "./openExternalLink";
