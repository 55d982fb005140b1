import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import type { CompanyPage } from "./boardTypes";
import { boardsApi } from "./boardsApi";

const DEBOUNCE_MS = 300;
const EMPTY: CompanyPage = { items: [], total_pages: 1, total: 0 };

/** A page of companies with a search (and, for default boards, a type filter) that settles 300 ms after the last change. */
export function useCompanyPage(includeDefaultBoard: boolean, onFiltersSettled?: () => void) {
  const [page, setPage] = useState(1);
  const [search, setSearch] = useState("");
  const [companyType, setCompanyType] = useState("");
  const [filters, setFilters] = useState({ search: "", company_type: "" });
  const [data, setData] = useState<CompanyPage>(EMPTY);
  const [loading, setLoading] = useState(true);
  const [reloads, setReloads] = useState(0);
  const settled = useRef(filters);

  useEffect(() => {
    const timer = setTimeout(() => {
      if (settled.current.search === search && settled.current.company_type === companyType) return;
      settled.current = { search, company_type: companyType };
      setFilters(settled.current);
      setPage(1);
      onFiltersSettled?.();
    }, DEBOUNCE_MS);
    return () => clearTimeout(timer);
  }, [search, companyType, onFiltersSettled]);

  useEffect(() => {
    let current = true;
    setLoading(true);
    boardsApi
      .getCompanies({ page, search: filters.search, company_type: filters.company_type, includeDefaultBoard })
      .then((answer) => current && setData(answer))
      .catch((error: unknown) => {
        console.error("Failed to load companies:", error);
        if (current) {
          setData(EMPTY);
          toast.error("Failed to load companies");
        }
      })
      .finally(() => current && setLoading(false));
    return () => {
      current = false;
    };
  }, [page, filters, includeDefaultBoard, reloads]);

  const reload = useCallback(() => setReloads((count) => count + 1), []);

  return { page, setPage, search, setSearch, companyType, setCompanyType, filters, data, loading, reload };
}
