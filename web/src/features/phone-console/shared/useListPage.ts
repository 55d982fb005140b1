import { useState } from "react";

/** A narrow list's page, which goes back to the first whenever a search or filter changes. */
export function useListPage() {
  const [listPage, setListPage] = useState(1);
  const andFirstPage = (set: (value: string) => void) => (value: string) => {
    set(value);
    setListPage(1);
  };
  return { listPage, setListPage, andFirstPage };
}
