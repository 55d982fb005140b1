import { z } from "zod";
import { count, flag, id, optionalNumber, optionalText, pagedListOf, record, text } from "@/lib/api/replyShapes";
import type {
  AgreementAddition,
  AvailableBoard,
  BoardPreference,
  Company,
  ImportAnswer,
  PsaAgreement,
  PsaAgreementAddition,
  PsaCompany,
} from "./companyTypes";

const named = record({ name: text }).nullish();

export const companyReply: z.ZodType<Company> = record({
  id: z.number(),
  name: text,
  identifier: text,
  phone_number: optionalText,
  fax_number: optionalText,
  address_line1: optionalText,
  address_line2: optionalText,
  city: optionalText,
  state_identifier: optionalText,
  zip: optionalText,
  created: text,
  link: optionalText,
  remote_access: flag,
  remote_access_license_count: optionalNumber,
  device_count: optionalNumber,
  user_count: optionalNumber,
  client_survey_score: z.number().nullish(),
  client_survey_response_count: optionalNumber,
  call_me: flag,
  restrict_registration: flag,
  restrict_login: flag,
  restrict_as_default: flag,
  has_restrictions: flag,
  company_team: z.array(record({ name: text, role: text, email: optionalText })).optional(),
  has_smtp_errors: z.boolean().optional(),
  smtp_error_count: optionalNumber,
  last_smtp_error: optionalText,
});

export const companyPageReply = pagedListOf(companyReply);

export const psaCompaniesReply: z.ZodType<PsaCompany[]> = z.array(
  record({
    id: z.number(),
    name: optionalText,
    identifier: optionalText,
    addressLine1: optionalText,
    addressLine2: optionalText,
    city: optionalText,
    state: optionalText,
    zip: optionalText,
  }),
);

export const importReply: z.ZodType<ImportAnswer> = record({
  success: z.boolean().optional(),
  company_id: optionalNumber,
  detail: optionalText,
});

const boardPreference = record({
  id: z.number(),
  default_board: z
    .number()
    .nullish()
    .transform((value) => value ?? null),
  visible_boards: z
    .array(z.number())
    .nullish()
    .transform((value) => value ?? []),
  default_board_detail: named,
});

export const boardPreferencesReply: z.ZodType<BoardPreference[]> = z.array(boardPreference);

export const createdBoardPreferenceReply: z.ZodType<Partial<BoardPreference> | null> = boardPreference
  .partial()
  .nullish()
  .transform((value) => value ?? null);

export const availableBoardsReply: z.ZodType<AvailableBoard[]> = z.array(record({ id: z.number(), name: text }));

export const agreementAdditionsReply: z.ZodType<AgreementAddition[]> = z.array(
  record({
    id: z.number(),
    company_id: z.number(),
    product_name: text,
    current_quantity: count,
    connectwise_addition_id: id.nullish(),
    agreement_id: z.number().nullish(),
  }),
);

export const agreementsReply: z.ZodType<PsaAgreement[]> = z.array(record({ id: z.number(), name: text, type: named }));

export const psaAdditionsReply: z.ZodType<PsaAgreementAddition[]> = z.array(
  record({
    id: z.number(),
    description: optionalText,
    product: named,
    quantity: count,
    agreement_id: z.number().nullish(),
  }),
);
