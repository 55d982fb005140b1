import apiClient from "@/lib/api/apiClient";
import { FadeIn } from "../FadeIn";
import { ConfigurationCard } from "./ConfigurationCard";
import { IT_GLUE_TEXTS } from "./configFormTexts";
import { useConfigForm, type ConfigFormApi, type ConfigReply } from "./useConfigForm";

const itGlueApi: ConfigFormApi = {
  load: async () => (await apiClient.get<ConfigReply>("/itglue/config")).data,
  save: async (values) => (await apiClient.post<ConfigReply>("/itglue/config", values)).data,
  remove: async () => (await apiClient.delete<ConfigReply>("/itglue/config")).data,
};

const EMPTY = { api_url: "", api_key: "" };

export function ItGluePage() {
  const form = useConfigForm({ texts: IT_GLUE_TEXTS, api: itGlueApi, empty: EMPTY });
  return (
    <FadeIn>
      <div className="p-4">
        <ConfigurationCard texts={IT_GLUE_TEXTS} form={form} />
      </div>
    </FadeIn>
  );
}
