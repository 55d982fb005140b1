import { z } from "zod";

export const queueSchema = z.object({
  name: z.string().trim().min(1, "Queue name is required"),
  description: z.string().trim(),
  is_default: z.boolean(),
  show_in_widget: z.boolean(),
});

export type QueueValues = z.infer<typeof queueSchema>;

export const EMPTY_QUEUE: QueueValues = { name: "", description: "", is_default: false, show_in_widget: false };
