import { useEffect, useState } from "react";
import { useLatestRequest } from "@/components/data/useLatestRequest";
import { ticketApi, type TicketListOperation } from "../api/ticketApi";
import { emptyTicketList, type TicketFilters, type TicketListResponse } from "../api/ticketTypes";

/** One page of the route's ticket list, read again whenever a key changes. */
export function useTicketListPage(operation: TicketListOperation, page: number, filters: TicketFilters, failureLog: string) {
  const [data, setData] = useState<TicketListResponse>(emptyTicketList);
  const [loading, setLoading] = useState(true);
  const [loadedOnce, setLoadedOnce] = useState(false);
  const requests = useLatestRequest();
  const key = JSON.stringify([operation, page, filters]);

  useEffect(() => {
    const [op, pageNumber, query] = JSON.parse(key) as [TicketListOperation, number, TicketFilters];
    const id = requests.begin();
    setLoading(true);
    ticketApi[op](pageNumber, query)
      .then((answer) => requests.isCurrent(id) && setData(answer))
      .catch((error: unknown) => {
        console.error(failureLog, error);
        if (requests.isCurrent(id)) setData(emptyTicketList());
      })
      .finally(() => {
        if (!requests.isCurrent(id)) return;
        setLoading(false);
        setLoadedOnce(true);
      });
  }, [key, requests, failureLog]);

  return { data, setData, loading, loadedOnce };
}
