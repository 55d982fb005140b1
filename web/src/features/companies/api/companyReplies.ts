import { z } from "zod/mini";
import { count, flag, id, optionalNumber, optionalText, pagedListOf, record, text, type Reply } from "@/lib/api/replyShapes";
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

const named = z.nullish(record({ name: text }));

export const companyReply: Reply<Company> = record({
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
  client_survey_score: z.nullish(z.number()),
  client_survey_response_count: optionalNumber,
  call_me: flag,
  restrict_registration: flag,
  restrict_login: flag,
  restrict_as_default: flag,
  has_restrictions: flag,
  company_team: z.optional(z.array(record({ name: text, role: text, email: optionalText }))),
  has_smtp_errors: z.optional(z.boolean()),
  smtp_error_count: optionalNumber,
  last_smtp_error: optionalText,
});

export const companyPageReply = pagedListOf(companyReply);

export const psaCompaniesReply: Reply<PsaCompany[]> = z.array(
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

export const importReply: Reply<ImportAnswer> = record({
  success: z.optional(z.boolean()),
  company_id: optionalNumber,
  detail: optionalText,
});

const boardPreference = record({
  id: z.number(),
  default_board: z.pipe(
    z.nullish(z.number()),
    z.transform((value) => value ?? null),
  ),
  visible_boards: z.pipe(
    z.nullish(z.array(z.number())),
    z.transform((value) => value ?? []),
  ),
  default_board_detail: named,
});

export const boardPreferencesReply: Reply<BoardPreference[]> = z.array(boardPreference);

export const createdBoardPreferenceReply: Reply<Partial<BoardPreference> | null> = z.pipe(
  z.nullish(z.partial(boardPreference)),
  z.transform((value) => value ?? null),
);

export const availableBoardsReply: Reply<AvailableBoard[]> = z.array(record({ id: z.number(), name: text }));

export const agreementAdditionsReply: Reply<AgreementAddition[]> = z.array(
  record({
    id: z.number(),
    company_id: z.number(),
    product_name: text,
    current_quantity: count,
    connectwise_addition_id: z.nullish(id),
    agreement_id: z.nullish(z.number()),
  }),
);

export const agreementsReply: Reply<PsaAgreement[]> = z.array(record({ id: z.number(), name: text, type: named }));

export const psaAdditionsReply: Reply<PsaAgreementAddition[]> = z.array(
  record({
    id: z.number(),
    description: optionalText,
    product: named,
    quantity: count,
    agreement_id: z.nullish(z.number()),
  }),
);
