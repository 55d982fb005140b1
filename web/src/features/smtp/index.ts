export { smtpService } from "./smtpService";
export { MailLogView, type MailLogViewProps } from "./MailLogView";
export { DnsRecordDialog, type DnsRecordDialogProps } from "./DnsRecordDialog";
export type { DnsRecord, DnsRecordAnswer, CompanySmtpUser, SmtpResult } from "./smtpTypes";
export { CompanyEmailAccountDialog, type CompanyEmailAccountDialogProps } from "./CompanyEmailAccountDialog";
