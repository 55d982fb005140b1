import { z } from "zod";

export const TEMPLATE_TYPES = ["info", "success", "warning", "error", "system"] as const;
export const TEMPLATE_PRIORITIES = ["low", "normal", "high", "urgent"] as const;

export const templateSchema = z.object({
  name: z
    .string()
    .min(1, "Template name is required")
    .max(50, "Template name must be 50 characters or less")
    .regex(/^[A-Za-z0-9 _-]*$/, "Template name can only contain letters, numbers, spaces, hyphens, and underscores"),
  title: z.string().min(1, "Title is required").max(255, "Title must be 255 characters or less"),
  message: z.string().min(1, "Message is required").max(5000, "Message must be 5000 characters or less"),
  type: z.enum(TEMPLATE_TYPES, { message: "Please select a notification type" }),
  priority: z.enum(TEMPLATE_PRIORITIES, { message: "Please select a priority level" }),
});

export type TemplateValues = z.infer<typeof templateSchema>;

export const EMPTY_TEMPLATE: TemplateValues = { name: "", title: "", message: "", type: "info", priority: "normal" };

/** Whether the name must be checked: always for a new template, on edit only when it changed beyond letter case. */
export const needsNameCheck = (name: string, originalName?: string) =>
  originalName === undefined || name.trim().toLowerCase() !== originalName.trim().toLowerCase();

/** Whether another template already holds the name, case aside. */
export const nameTaken = (name: string, others: { id: number; name: string }[], ownId?: number) =>
  others.some((template) => template.id !== ownId && template.name.toLowerCase() === name.trim().toLowerCase());
