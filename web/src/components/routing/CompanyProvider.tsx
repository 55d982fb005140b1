import { createContext, useContext, type ReactNode } from "react";
import { useAppSelector } from "@/app/hooks";
import type { Company } from "@/features/auth/types";

interface CompanyContextValue {
  companies: Company[];
  isLoading: boolean;
}

const CompanyContext = createContext<CompanyContextValue | null>(null);

export function CompanyProvider({ children }: { children: ReactNode }) {
  const companies = useAppSelector((state) => state.auth.companies);
  const isLoading = useAppSelector((state) => state.auth.isLoading);
  return <CompanyContext.Provider value={{ companies, isLoading }}>{children}</CompanyContext.Provider>;
}

export function useCompanies(): CompanyContextValue {
  const value = useContext(CompanyContext);
  if (!value) throw new Error("useCompanies must be used within a CompanyProvider");
  return value;
}
