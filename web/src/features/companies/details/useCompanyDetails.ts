import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { companyApi } from "../api/companyApi";
import type { Company } from "../api/companyTypes";
import type { CompanyScore, DetailsSlots } from "./detailSlots";

/** The company of the details view; reloading keeps the shown company until the new one arrives. */
export function useCompanyDetails(companyId: number) {
  const [company, setCompany] = useState<Company | null>(null);
  const [loading, setLoading] = useState(true);
  const [loadedId, setLoadedId] = useState(companyId);

  // Another company never shows the previous one's record.
  if (loadedId !== companyId) {
    setLoadedId(companyId);
    setCompany(null);
    setLoading(true);
  }

  const load = useCallback(
    (isAlive: () => boolean = () => true) => {
      setLoading(true);
      companyApi
        .get(companyId)
        .then((loaded) => {
          if (isAlive()) setCompany(loaded);
        })
        .catch(() => {
          if (!isAlive()) return;
          toast.error("Failed to load company details");
          setCompany(null);
        })
        .finally(() => {
          if (isAlive()) setLoading(false);
        });
    },
    [companyId],
  );

  useEffect(() => {
    let alive = true;
    load(() => alive);
    return () => {
      alive = false;
    };
  }, [load]);

  return { company, setCompany, loading, reload: load };
}

export interface Scores {
  client: CompanyScore | null;
  tech: CompanyScore | null;
  settled: boolean;
}

/** Both survey scores of a company; a failed one is left out, late answers are dropped. */
export function useCompanyScores(companyId: number, getCompanyScore: DetailsSlots["getCompanyScore"]): Scores {
  const [scores, setScores] = useState<Scores & { id: number | null }>({ client: null, tech: null, settled: false, id: null });
  useEffect(() => {
    if (!getCompanyScore) return;
    let alive = true;
    const orNull = (role: "client" | "tech") => getCompanyScore(companyId, role).catch(() => null);
    void Promise.all([orNull("client"), orNull("tech")]).then(([client, tech]) => {
      if (alive) setScores({ client, tech, settled: true, id: companyId });
    });
    return () => {
      alive = false;
    };
  }, [companyId, getCompanyScore]);
  return scores.id === companyId ? scores : { client: null, tech: null, settled: false };
}
