import { toast } from "sonner";
import type { PagedList } from "@/lib/api/conventions";
import { companyApi } from "../api/companyApi";
import type { Company } from "../api/companyTypes";
import { companyListQuery, creationRange, filterByCreation, type ListState, type Request } from "./companyQuery";

const EMPTY: PagedList<Company> = { items: [], total: 0, page: 1, total_pages: 0 };

/** One page of companies for the table or the list; a failure toasts and answers an empty page. */
export async function fetchCompanies(request: Request, state: ListState): Promise<PagedList<Company>> {
  const query = companyListQuery(request, state);
  try {
    const answer = await companyApi.list(query);
    return filterByCreation(answer, creationRange(request), Number(query.page_size));
  } catch {
    toast.error("Failed to load companies");
    return EMPTY;
  }
}
