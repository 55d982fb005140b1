import { z } from "zod";
import { NOTIFICATION_PRIORITIES, NOTIFICATION_TYPES } from "./notificationLooks";

export const sendNotificationSchema = z.object({
  title: z.string().trim().min(1, "Title is required").max(255, "Title must be 255 characters or less"),
  message: z.string().trim().min(1, "Message is required").max(5000, "Message must be 5000 characters or less"),
  type: z.enum(NOTIFICATION_TYPES, "Please select a notification type"),
  priority: z.enum(NOTIFICATION_PRIORITIES, "Please select a priority level"),
});

export type SendNotificationValues = z.infer<typeof sendNotificationSchema>;

export const EMPTY_NOTIFICATION: SendNotificationValues = { title: "", message: "", type: "info", priority: "normal" };
