import { z } from "zod";

export const codeSchema = z
  .string()
  .length(6, "OTP must be 6 characters")
  .regex(/^[A-Za-z0-9]+$/, "OTP must be letters and numbers only");
