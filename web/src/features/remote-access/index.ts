export { LicenseBillingProvider, useLicenseBilling } from "./LicenseBillingProvider";
export { UserDeviceAssignmentDialog, type UserDeviceAssignmentDialogProps } from "./UserDeviceAssignmentDialog";
export { ComputerIcon } from "./UserAvatar";
