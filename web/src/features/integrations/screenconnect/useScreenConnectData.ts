import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { readAgreementTypes } from "./agreementTypes";
import {
  screenConnectApi,
  type AgreementType,
  type ConfigurationType,
  type PsaProduct,
  type ScreenConnectConnection,
} from "./screenConnectApi";

export const EMPTY_CONNECTION: ScreenConnectConnection = {
  screenconnect_url: "",
  extension_id: "",
  username: "",
  password: "",
  integration_key: "",
};

/** The page's one load: connection, configuration types, agreement types, then the device settings. */
export function useScreenConnectData() {
  const [loading, setLoading] = useState(true);
  const [loadFailed, setLoadFailed] = useState(false);
  const [connection, setConnection] = useState(EMPTY_CONNECTION);
  const [configurationTypes, setConfigurationTypes] = useState<ConfigurationType[]>([]);
  const [agreementTypes, setAgreementTypes] = useState<AgreementType[]>([]);
  const [agreementTypesLoading, setAgreementTypesLoading] = useState(false);
  const [defaultType, setDefaultType] = useState("");
  const [product, setProduct] = useState<PsaProduct | null>(null);
  const [chosenAgreements, setChosenAgreements] = useState<number[]>([]);

  const loadDeviceSettings = useCallback(async () => {
    try {
      const settings = await screenConnectApi.getDeviceSettings();
      if (!settings.success) return;
      setDefaultType(settings.default_configuration_type == null ? "" : String(settings.default_configuration_type));
      setChosenAgreements(readAgreementTypes(settings.allowed_agreement_types));
      if (settings.product_id != null) {
        try {
          setProduct(await screenConnectApi.getProduct(settings.product_id));
        } catch (error) {
          console.error("Failed to load product details:", error);
        }
      }
    } catch (error) {
      console.error("Failed to load device settings:", error);
      toast.error("Failed to load device settings");
    }
  }, []);

  const load = useCallback(async () => {
    setLoading(true);
    setLoadFailed(false);
    try {
      const stored = await screenConnectApi.getConnection();
      setConnection({ ...EMPTY_CONNECTION, ...stored });
      setConfigurationTypes(await screenConnectApi.getConfigurationTypes());
    } catch (error) {
      console.error("Failed to load configuration:", error);
      setLoadFailed(true);
      setLoading(false);
      return;
    }
    setAgreementTypesLoading(true);
    try {
      setAgreementTypes(await screenConnectApi.getAgreementTypes());
    } catch (error) {
      console.error("Failed to load agreement types:", error);
      toast.error("Failed to load agreement types");
    } finally {
      setAgreementTypesLoading(false);
    }
    await loadDeviceSettings();
    setLoading(false);
  }, [loadDeviceSettings]);

  useEffect(() => {
    void load();
  }, [load]);

  return {
    loading,
    loadFailed,
    load,
    connection,
    setConnection,
    configurationTypes,
    agreementTypes,
    agreementTypesLoading,
    defaultType,
    setDefaultType,
    product,
    setProduct,
    chosenAgreements,
    setChosenAgreements,
  };
}

export type ScreenConnectData = ReturnType<typeof useScreenConnectData>;
