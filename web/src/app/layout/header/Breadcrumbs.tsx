import { Fragment } from "react";
import { Link, useRouterState } from "@tanstack/react-router";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { breadcrumbLabel } from "./breadcrumbLabel";

export function Breadcrumbs() {
  const { windowWidth } = useAvailableWidth();
  const paths = useRouterState({
    select: (state) => [
      ...new Set(state.matches.filter((match) => match.routeId !== "__root__").map((match) => match.pathname.replace(/\/$/, ""))),
    ],
  });
  const shown = windowWidth < 640 ? paths.slice(-1) : paths;
  return (
    <nav aria-label="breadcrumb" className="min-w-0">
      <ol className="flex items-center gap-1.5 truncate text-sm text-muted-foreground">
        {shown.map((path, index) => (
          <Fragment key={path}>
            {index > 0 && <li aria-hidden>/</li>}
            <li className="truncate">
              {index === shown.length - 1 ? (
                // The current page's name is the page's heading.
                <h1 aria-current="page" className="truncate font-normal text-foreground">
                  {breadcrumbLabel(path)}
                </h1>
              ) : (
                <Link to={path} className="hover:text-foreground">
                  {breadcrumbLabel(path)}
                </Link>
              )}
            </li>
          </Fragment>
        ))}
      </ol>
    </nav>
  );
}
