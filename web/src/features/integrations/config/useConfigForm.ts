import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { errorText } from "@/lib/api/conventions";
import type { ConfigFormTexts } from "./configFormTexts";

export type ConfigValues = Record<string, string | boolean>;
export interface ConfigReply {
  success?: boolean;
  error?: string;
  [field: string]: unknown;
}

export interface ConfigFormApi {
  load(): Promise<ConfigReply>;
  save(values: ConfigValues): Promise<ConfigReply>;
  remove(): Promise<ConfigReply>;
}

export interface ConfigFormOptions {
  texts: ConfigFormTexts;
  api: ConfigFormApi;
  /** A never-saved form. */
  empty: ConfigValues;
  /** The form after a delete (OpenWebUI switches delivery off). */
  deleted?: ConfigValues;
  /** The values kept after a save, from what was sent and the reply. */
  keptAfterSave?: (sent: ConfigValues, reply: ConfigReply) => ConfigValues;
}

// A field of another kind than the form's (a list, null) keeps the form's own value.
const pick = (reply: ConfigReply, shape: ConfigValues): ConfigValues =>
  Object.fromEntries(
    Object.entries(shape).map(([key, fallback]) => {
      const value = reply[key];
      return [key, typeof value === typeof fallback ? (value as string | boolean) : fallback];
    }),
  );

/** Load, save and delete of one integration's settings behind one busy flag. */
export function useConfigForm({ texts, api, empty, deleted = empty, keptAfterSave = (sent) => sent }: ConfigFormOptions) {
  const [values, setValues] = useState(empty);
  const [saved, setSaved] = useState(empty);
  const [busy, setBusy] = useState(false);
  const [loadError, setLoadError] = useState(false);
  const options = useRef({ texts, api, empty });

  const load = useCallback(async () => {
    const { texts: t, api: calls, empty: shape } = options.current;
    setBusy(true);
    try {
      const reply = await calls.load();
      if (reply.success) {
        const read = pick(reply, shape);
        setValues(read);
        setSaved(read);
      }
      setLoadError(!reply.success && Boolean(reply.error));
    } catch (error) {
      console.error(t.loadLog, error);
      setLoadError(true);
    } finally {
      setBusy(false);
    }
  }, []);

  useEffect(() => {
    void load();
  }, [load]);

  const save = async () => {
    setBusy(true);
    try {
      const reply = await api.save(values);
      if (reply.success) {
        toast.success(texts.saveSuccess);
        const kept = keptAfterSave(values, reply);
        setValues(kept);
        setSaved(kept);
        setLoadError(false);
      } else {
        toast.error(reply.error || texts.saveFailure);
      }
    } catch (error) {
      console.error(texts.saveLog, error);
      toast.error(errorText(error, texts.saveError, ["error"]));
    } finally {
      setBusy(false);
    }
  };

  const remove = async () => {
    setBusy(true);
    try {
      const reply = await api.remove();
      if (reply.success) {
        toast.success(texts.deleteSuccess);
        setValues(deleted);
        setSaved(deleted);
        setLoadError(false);
      } else {
        toast.error((texts.deleteFailureFromReply && reply.error) || texts.deleteFailure);
      }
    } catch (error) {
      console.error(texts.deleteLog, error);
      toast.error(errorText(error, texts.deleteError, ["error"]));
    } finally {
      setBusy(false);
    }
  };

  const changed = Object.keys(values).some((key) => values[key] !== saved[key]);
  return { values, setValues, busy, loadError, load, save, remove, changed };
}

export type ConfigForm = ReturnType<typeof useConfigForm>;
