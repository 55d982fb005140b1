import { createContext, useContext, type ReactNode } from "react";
import { useSessionSelector } from "@/lib/session/sessionStore";
import type { Company } from "@/lib/session/types";

interface CompanyContextValue {
  companies: Company[];
  isLoading: boolean;
}

const CompanyContext = createContext<CompanyContextValue | null>(null);

export function CompanyProvider({ children }: { children: ReactNode }) {
  const companies = useSessionSelector((auth) => auth.companies);
  const isLoading = useSessionSelector((auth) => auth.isLoading);
  return <CompanyContext.Provider value={{ companies, isLoading }}>{children}</CompanyContext.Provider>;
}

export function useCompanies(): CompanyContextValue {
  const value = useContext(CompanyContext);
  if (!value) throw new Error("useCompanies must be used within a CompanyProvider");
  return value;
}
