import { FadeIn } from "../FadeIn";
import { ConfigurationCard } from "./ConfigurationCard";
import { IT_GLUE_TEXTS } from "./configFormTexts";
import { itGlueApi } from "./itGlueApi";
import { useConfigForm } from "./useConfigForm";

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
