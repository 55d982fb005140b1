import apiClient from "@/lib/api/apiClient";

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
  getConnection: () => data(apiClient.get<Partial<ScreenConnectConnection>>("/screenconnect/config")),
  saveConnection: (connection: ScreenConnectConnection, defaultConfigurationType: number | null) =>
    data(apiClient.post("/screenconnect/config", { ...connection, default_configuration_type: defaultConfigurationType })),
  getDeviceSettings: () =>
    data(
      apiClient.get<{
        success: boolean;
        default_configuration_type?: number | null;
        product_id?: number | null;
        allowed_agreement_types?: unknown[];
      }>("/screenconnect/device-settings"),
    ),
  saveDeviceSettings: (settings: DeviceSettings) => data(apiClient.post<{ success: boolean }>("/screenconnect/device-settings", settings)),
  getConfigurationTypes: () => data(apiClient.get<ConfigurationType[]>("/connectwise/configuration-types")),
  getAgreementTypes: () => data(apiClient.get<AgreementType[]>("/connectwise/agreement-types")),
  searchProducts: (search: string) => data(apiClient.get<PsaProduct[]>("/connectwise/products", { params: { search } })),
  getProduct: (id: number) => data(apiClient.get<PsaProduct>(`/connectwise/products/${id}`)),
};
