import { useEffect, useState } from "react";
import { ticketApi, type TicketListOperation } from "../api/ticketApi";
import { emptyTicketList, type TicketFilters, type TicketListResponse } from "../api/ticketTypes";

/** One page of the route's ticket list, read again whenever a key changes. */
export function useTicketListPage(operation: TicketListOperation, page: number, filters: TicketFilters, failureLog: string) {
  const key = JSON.stringify([operation, page, filters]);
  const [answer, setAnswer] = useState<{ key: string | null; data: TicketListResponse }>({ key: null, data: emptyTicketList() });

  useEffect(() => {
    let current = true;
    const [op, pageNumber, query] = JSON.parse(key) as [TicketListOperation, number, TicketFilters];
    ticketApi[op](pageNumber, query)
      .catch((error: unknown) => {
        console.error(failureLog, error);
        return emptyTicketList();
      })
      .then((data) => current && setAnswer({ key, data }));
    return () => {
      current = false;
    };
  }, [key, failureLog]);

  const setData = (update: (data: TicketListResponse) => TicketListResponse) =>
    setAnswer((shown) => ({ ...shown, data: update(shown.data) }));
  // Until the answer for these keys is in, the page shown is the previous one.
  return { data: answer.data, setData, loading: answer.key !== key, loadedOnce: answer.key !== null };
}
