export type PageItem = number | "...";

/** The numbered buttons of the computers' pager: first, a window around the page, last. */
export function pageNumbers(page: number, totalPages: number): PageItem[] {
  if (totalPages <= 5) return Array.from({ length: totalPages }, (_, index) => index + 1);
  let from = Math.max(2, page - 1);
  let to = Math.min(totalPages - 1, page + 1);
  if (page <= 3) {
    from = 2;
    to = Math.min(totalPages - 1, 4);
  }
  if (page >= totalPages - 2) {
    from = Math.max(2, totalPages - 3);
    to = totalPages - 1;
  }
  const items: PageItem[] = [1];
  if (from > 2) items.push("...");
  for (let number = from; number <= to; number++) items.push(number);
  if (to < totalPages - 1) items.push("...");
  items.push(totalPages);
  return items;
}
