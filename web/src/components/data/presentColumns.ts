import type { TableColumn } from "./tableTypes";

/** Columns of a table whose layout drops some: `false` entries are left out. */
export function presentColumns<T>(columns: (TableColumn<T> | false)[]): TableColumn<T>[] {
  return columns.filter((column): column is TableColumn<T> => column !== false);
}
