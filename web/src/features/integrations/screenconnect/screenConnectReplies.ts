import { z } from "zod/mini";
import { optionalFlag, optionalNumber, optionalText, record, text, type Reply } from "@/lib/api/replyShapes";

export interface ScreenConnectConnection {
  screenconnect_url: string;
  extension_id: string;
  username: string;
  password: string;
  integration_key: string;
}

export interface ConfigurationType {
  id: number;
  name: string;
  inactive_flag?: boolean;
}

export interface AgreementType {
  id: number;
  name: string;
}

export interface PsaProduct {
  id: number;
  name: string;
  identifier?: string | null;
  price?: number | null;
}

export const connectionReply: Reply<Partial<ScreenConnectConnection>> = record({
  screenconnect_url: optionalText,
  extension_id: optionalText,
  username: optionalText,
  password: optionalText,
  integration_key: optionalText,
});

export const deviceSettingsReply = record({
  success: z.boolean(),
  default_configuration_type: optionalNumber,
  product_id: optionalNumber,
  allowed_agreement_types: z.catch(z.optional(z.array(z.unknown())), undefined),
});

export const savedReply = record({ success: z.boolean() });

export const configurationTypesReply: Reply<ConfigurationType[]> = z.array(
  record({ id: z.number(), name: text, inactive_flag: optionalFlag }),
);

export const agreementTypesReply: Reply<AgreementType[]> = z.array(record({ id: z.number(), name: text }));

const product: Reply<PsaProduct> = record({ id: z.number(), name: text, identifier: optionalText, price: optionalNumber });
export const productReply = product;
export const productsReply = z.array(product);
