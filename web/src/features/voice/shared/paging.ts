import type { ListQuery } from "@/components/data/GenericListView";
import type { TableQuery } from "@/components/data/tableTypes";
import type { SortOrder } from "@/lib/api/conventions";

/** A screen's sort when the user has chosen none. */
export type DefaultSort = readonly [by: string, order: SortOrder];

/** The paging keys of a table's request: the sort the user chose, else the screen's default. */
export function tablePaging(query: TableQuery, [by, order]: DefaultSort) {
  return { page: query.page, page_size: query.page_size, sort_by: query.sort_by ?? by, sort_order: query.sort_order ?? order };
}

/** The paging keys of a narrow list's request; the list always shows the default sort. */
export function listPaging({ page, pageSize }: ListQuery, [by, order]: DefaultSort) {
  return { page, page_size: pageSize, sort_by: by, sort_order: order };
}
