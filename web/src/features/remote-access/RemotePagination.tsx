import { useEffect, useState } from "react";
import { ChevronLeft, ChevronRight, ChevronsLeft, ChevronsRight } from "lucide-react";
import { Pagination, PaginationButton, PaginationContent, PaginationItem } from "@/components/data/pagination";
import { isInsideHost, osPlatform } from "@/lib/host";
import { pageNumbers } from "./pageNumbers";
import type { Pagination as PageState } from "./useRemoteComputers";

const PAGE_SIZES = [10, 25, 50, 100];

function useOnMobilePlatform(): boolean {
  const [mobile, setMobile] = useState(false);
  useEffect(() => {
    if (!isInsideHost()) return;
    let live = true;
    osPlatform()
      .then((platform) => live && setMobile(platform === "android" || platform === "ios"))
      .catch(() => {});
    return () => {
      live = false;
    };
  }, []);
  return mobile;
}

export function RemotePagination({
  pagination,
  shown,
  compact,
  onPage,
  onPageSize,
}: {
  pagination: PageState;
  shown: number;
  compact: boolean;
  onPage: (page: number) => void;
  onPageSize: (size: number) => void;
}) {
  const onMobile = useOnMobilePlatform();
  const { page, pageSize, total, totalPages } = pagination;
  const from = shown === 0 ? 0 : (page - 1) * pageSize + 1;
  const to = shown === 0 ? 0 : from + shown - 1;
  const atEnd = totalPages === 0 || page >= totalPages;
  return (
    <div className="flex flex-wrap items-center justify-between gap-2 py-2 text-sm">
      {!onMobile && <span>{`Showing ${from} to ${to} of ${total} items`}</span>}
      <Pagination className="w-auto">
        <PaginationContent>
          <PaginationItem>
            <PaginationButton size="icon" aria-label="First page" disabled={page <= 1} onClick={() => onPage(1)}>
              <ChevronsLeft />
            </PaginationButton>
          </PaginationItem>
          <PaginationItem>
            <PaginationButton size="icon" aria-label="Previous page" disabled={page <= 1} onClick={() => onPage(page - 1)}>
              <ChevronLeft />
            </PaginationButton>
          </PaginationItem>
          {!compact &&
            pageNumbers(page, totalPages).map((item, index) => (
              <PaginationItem key={`${item}-${index}`}>
                {item === "..." ? (
                  <span className="px-2">...</span>
                ) : (
                  <PaginationButton
                    aria-label={`Page ${item}`}
                    aria-current={item === page ? "page" : undefined}
                    variant={item === page ? "default" : "outline"}
                    onClick={() => onPage(item)}
                  >
                    {item}
                  </PaginationButton>
                )}
              </PaginationItem>
            ))}
          <PaginationItem>
            <PaginationButton size="icon" aria-label="Next page" disabled={atEnd} onClick={() => onPage(page + 1)}>
              <ChevronRight />
            </PaginationButton>
          </PaginationItem>
          <PaginationItem>
            <PaginationButton size="icon" aria-label="Last page" disabled={atEnd} onClick={() => onPage(totalPages)}>
              <ChevronsRight />
            </PaginationButton>
          </PaginationItem>
        </PaginationContent>
      </Pagination>
      <select
        aria-label="Page size"
        className="h-8 rounded-md border bg-transparent px-2"
        value={pageSize}
        onChange={(event) => onPageSize(Number(event.target.value))}
      >
        {PAGE_SIZES.map((size) => (
          <option key={size} value={size}>
            {size}
          </option>
        ))}
      </select>
    </div>
  );
}
