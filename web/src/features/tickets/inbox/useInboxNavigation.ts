import { useCallback } from "react";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { compactSearch, type InboxSearch } from "./inboxAddress";

export interface InboxGo {
  (search: InboxSearch, options?: { replace?: boolean; cameFromTable?: boolean }): void;
}

/** The inbox's address as its state: read it, and move to another one. */
export function useInboxNavigation(routePath: string): { search: InboxSearch; go: InboxGo } {
  const search = useSearch({ strict: false }) as InboxSearch;
  const navigate = useNavigate();
  const go = useCallback<InboxGo>(
    (next, options = {}) => {
      void navigate({
        to: routePath,
        search: compactSearch(next) as never,
        replace: options.replace ?? false,
        state: (options.cameFromTable ? { cameFromTable: true } : {}) as never,
      });
    },
    [navigate, routePath],
  );
  return { search, go };
}
