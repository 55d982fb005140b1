import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import * as replies from "./screenConnectReplies";

export interface ScreenConnectConnection {
  screenconnect_url: string;
  extension_id: string;
  username: string;
  password: string;
  integration_key: string;
}

export interface DeviceSettings {
  default_configuration_type: number | null;
  product_id: number | null;
  allowed_agreement_types: string[];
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
