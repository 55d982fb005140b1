import { z } from "zod";

export const roleFieldsSchema = z.object({
  name: z.string().trim().min(1, "Role name is required"),
  description: z.string(),
});
