export { PendingNotificationEffect } from "./PendingNotificationEffect";
export { checkAndRequestPushPermissions } from "./checkAndRequestPushPermissions";
