import type { ComponentProps } from "react";
import { cn } from "@/lib/utils";
import { Button, type ButtonProps } from "@/components/ui/button";

/** The paging bar's landmark and building blocks. */
export function Pagination({ className, ...props }: ComponentProps<"nav">) {
  return (
    <nav
      role="navigation"
      aria-label="pagination"
      data-slot="pagination"
      className={cn("flex w-full justify-center", className)}
      {...props}
    />
  );
}

export function PaginationContent({ className, ...props }: ComponentProps<"ul">) {
  return <ul data-slot="pagination-content" className={cn("flex flex-row items-center gap-1", className)} {...props} />;
}

export function PaginationItem(props: ComponentProps<"li">) {
  return <li data-slot="pagination-item" {...props} />;
}

export function PaginationButton({ variant = "outline", size = "sm", ...props }: ButtonProps) {
  return <Button data-slot="pagination-button" variant={variant} size={size} {...props} />;
}

/** First and last row numbers of the page shown. */
export function pageRange(page: number, pageSize: number, rowsShown: number): { from: number; to: number } {
  const from = (page - 1) * pageSize + 1;
  return { from, to: from + rowsShown - 1 };
}
