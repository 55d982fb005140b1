import { describe, expect, it } from "vitest";
import { computeAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { breadcrumbLabel } from "./header/breadcrumbLabel";

describe("available content width", () => {
  it.each([
    { windowWidth: 1024, isMobile: false, sidebarOpen: true, panelOpen: true, width: 384 },
    { windowWidth: 1024, isMobile: false, sidebarOpen: false, panelOpen: false, width: 976 },
    { windowWidth: 700, isMobile: true, sidebarOpen: true, panelOpen: false, width: 700 },
  ])("$windowWidth px, mobile $isMobile, sidebar $sidebarOpen, panel $panelOpen: $width", ({ width, ...inputs }) => {
    expect(computeAvailableWidth(inputs)).toBe(width);
  });
});

describe("breadcrumb labels", () => {
  it.each([
    ["/dashboard/inbox/my-tickets", "My Tickets"],
    ["/dashboard/admin/voice/call-history-cdr", "Call History Cdr"],
    ["/dashboard/admin/", "Admin"],
  ])("%s reads %s", (path, label) => expect(breadcrumbLabel(path)).toBe(label));
});
