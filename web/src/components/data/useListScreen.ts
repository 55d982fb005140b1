import { useCallback, useState } from "react";

/** The state a list screen keeps beside its table and narrow list: the reload counter and the list's page. */
export function useListScreen() {
  const [refresh, setRefresh] = useState(0);
  const [listPage, setListPage] = useState(1);
  const reload = useCallback(() => setRefresh((count) => count + 1), []);
  return { refresh, reload, listPage, setListPage };
}
