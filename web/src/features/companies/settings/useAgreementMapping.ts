import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { companyApi } from "../api/companyApi";
import type { AgreementAddition, PsaAgreement, PsaAgreementAddition } from "../api/companyTypes";
import { additionName, findAdditionName } from "./additionNames";

export interface LineChoice {
  additionId: string;
  name: string;
  agreementId: number | null;
}

const distinct = (ids: (number | null | undefined)[]) => [...new Set(ids.filter((id): id is number => typeof id === "number"))];

/**
 * The mapping of a company's licence lines to PSA agreement additions. Loads while `active`;
 * the agreements' additions are fetched once each and kept for the life of the dialog.
 */
export function useAgreementMapping(companyId: number, active: boolean) {
  const [lines, setLines] = useState<AgreementAddition[]>([]);
  const [loadingLines, setLoadingLines] = useState(false);
  const [agreements, setAgreements] = useState<PsaAgreement[]>([]);
  const [chosenAgreement, setChosenAgreement] = useState<number | null>(null);
  const [cache, setCache] = useState<Record<number, PsaAgreementAddition[]>>({});
  const [choices, setChoices] = useState<Record<number, LineChoice>>({});
  const [pending, setPending] = useState<Record<number, LineChoice>>({});
  const cacheRef = useRef(cache);

  const remember = useCallback((agreementId: number, list: PsaAgreementAddition[]) => {
    cacheRef.current = { ...cacheRef.current, [agreementId]: list };
    setCache(cacheRef.current);
  }, []);

  const loadLines = useCallback(
    async (isAlive: () => boolean) => {
      setLoadingLines(true);
      let loaded: AgreementAddition[] = [];
      try {
        loaded = (await companyApi.agreementAdditions(companyId)).filter((line) => line.company_id === companyId);
      } catch {
        toast.error("Failed to load agreement additions");
      }
      if (!isAlive()) return [];
      setLines(loaded);
      setLoadingLines(false);
      const mapped = loaded.filter((line) => line.connectwise_addition_id);
      setChoices(
        Object.fromEntries(
          mapped.map((line) => {
            const id = String(line.connectwise_addition_id);
            return [line.id, { additionId: id, name: id, agreementId: line.agreement_id ?? null }];
          }),
        ),
      );
      return mapped;
    },
    [companyId],
  );

  useEffect(() => {
    if (!active) return;
    let alive = true;
    const isAlive = () => alive;
    void (async () => {
      const mapped = await loadLines(isAlive);
      for (const agreementId of distinct(mapped.map((line) => line.agreement_id))) {
        if (cacheRef.current[agreementId]) continue;
        try {
          const list = await companyApi.agreementAdditionsOf(agreementId);
          if (!alive) return;
          remember(agreementId, list);
        } catch (error) {
          console.error("Failed to load agreement additions:", error);
        }
      }
      const first = mapped.find((line) => typeof line.agreement_id === "number");
      if (alive && first) setChosenAgreement(first.agreement_id!);
      try {
        const loaded = await companyApi.agreements(companyId);
        if (alive) setAgreements(loaded);
      } catch {
        if (alive) toast.error("Failed to load ConnectWise agreements");
      }
    })();
    return () => {
      alive = false;
    };
  }, [active, companyId, loadLines, remember]);

  const loadingOptions = active && chosenAgreement !== null && !cache[chosenAgreement];
  useEffect(() => {
    if (!loadingOptions || chosenAgreement === null) return;
    let alive = true;
    companyApi
      .agreementAdditionsOf(chosenAgreement)
      .then((list) => {
        if (alive) remember(chosenAgreement, list);
      })
      .catch(() => {
        if (alive) toast.error("Failed to load ConnectWise additions");
      });
    return () => {
      alive = false;
    };
  }, [loadingOptions, chosenAgreement, remember]);
  const options = active && chosenAgreement !== null ? (cache[chosenAgreement] ?? []) : [];

  /** The line's current choice, named from whatever additions are loaded. */
  const choiceOf = (lineId: number): LineChoice | null => {
    const choice = pending[lineId] ?? choices[lineId];
    if (!choice) return null;
    return { ...choice, name: findAdditionName(Object.values(cache), choice.additionId) ?? choice.name };
  };

  const choose = (lineId: number, additionId: string) => {
    const option = options.find((addition) => String(addition.id) === additionId);
    setPending((current) => ({
      ...current,
      [lineId]: {
        additionId,
        name: option ? additionName(option) : "Selected addition",
        agreementId: option?.agreement_id ?? chosenAgreement,
      },
    }));
  };

  /** Sends every pending mapping whose agreement is known; reloads the lines after. */
  const savePending = async () => {
    const sendable = Object.entries(pending)
      .map(([lineId, choice]) => ({ lineId: Number(lineId), choice, agreementId: choice.agreementId ?? chosenAgreement }))
      .filter((entry) => entry.agreementId !== null);
    if (Object.keys(pending).length === 0) return;
    await Promise.all(
      sendable.map(({ lineId, choice, agreementId }) =>
        companyApi.mapAddition(lineId, { connectwise_addition_id: choice.additionId, agreement_id: agreementId! }),
      ),
    );
    if (sendable.length > 0) toast.success("Agreement additions updated successfully");
    setPending({});
    await loadLines(() => true);
  };

  return {
    lines,
    loadingLines,
    agreements,
    chosenAgreement,
    chooseAgreement: setChosenAgreement,
    options,
    loadingOptions,
    choiceOf,
    choose,
    pendingCount: Object.keys(pending).length,
    savePending,
  };
}
