import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import * as replies from "./screenConnectReplies";

import type { ScreenConnectConnection } from "./screenConnectReplies";

export type { ScreenConnectConnection, ConfigurationType, AgreementType, PsaProduct } from "./screenConnectReplies";

export interface DeviceSettings {
  default_configuration_type: number | null;
  product_id: number | null;
  allowed_agreement_types: string[];
}

const data = async <T>(request: Promise<{ data: T }>) => (await request).data;

export const screenConnectApi = {
  getConnection: () => checkedReply(replies.connectionReply, apiClient.get("/screenconnect/config")),
  saveConnection: (connection: ScreenConnectConnection, defaultConfigurationType: number | null) =>
    data(apiClient.post("/screenconnect/config", { ...connection, default_configuration_type: defaultConfigurationType })),
  getDeviceSettings: () => checkedReply(replies.deviceSettingsReply, apiClient.get("/screenconnect/device-settings")),
  saveDeviceSettings: (settings: DeviceSettings) =>
    checkedReply(replies.savedReply, apiClient.post("/screenconnect/device-settings", settings)),
  getConfigurationTypes: () => checkedReply(replies.configurationTypesReply, apiClient.get("/connectwise/configuration-types")),
  getAgreementTypes: () => checkedReply(replies.agreementTypesReply, apiClient.get("/connectwise/agreement-types")),
  searchProducts: (search: string) => checkedReply(replies.productsReply, apiClient.get("/connectwise/products", { params: { search } })),
  getProduct: (id: number) => checkedReply(replies.productReply, apiClient.get(`/connectwise/products/${id}`)),
};
