import { z } from "zod";
import { optionalFlag, optionalNumber, optionalText, record, text } from "@/lib/api/replyShapes";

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

export const connectionReply: z.ZodType<Partial<ScreenConnectConnection>> = record({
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
  allowed_agreement_types: z.array(z.unknown()).optional().catch(undefined),
});

export const savedReply = record({ success: z.boolean() });

export const configurationTypesReply: z.ZodType<ConfigurationType[]> = z.array(
  record({ id: z.number(), name: text, inactive_flag: optionalFlag }),
);

export const agreementTypesReply: z.ZodType<AgreementType[]> = z.array(record({ id: z.number(), name: text }));

const product: z.ZodType<PsaProduct> = record({ id: z.number(), name: text, identifier: optionalText, price: optionalNumber });
export const productReply = product;
export const productsReply = z.array(product);
