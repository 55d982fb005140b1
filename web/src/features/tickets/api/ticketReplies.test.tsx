import { render, renderHook, screen, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { TooltipProvider } from "@/components/ui/tooltip";
import { answerWith, consoleLines, EMPTY_PAGE, WEB_PAGE } from "@/testing/replies";
import { resetSession } from "@/testing/session";
import { TicketListPane } from "../inbox/TicketListPane";
import { useTicketConversation } from "../detail/useTicketConversation";

const toast = vi.hoisted(() => Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn(), info: vi.fn() }));
vi.mock("sonner", () => ({ toast }));

const ticket = { id: 101, summary: "Printer", status: "New", closed_flag: false };

const renderMyTickets = () =>
  render(
    <TooltipProvider>
      <TicketListPane
        operation="getMyTickets"
        search={{ page: 1 }}
        go={vi.fn()}
        tableAllowed={false}
        isMobile={false}
        onSwitchToTable={vi.fn()}
      />
    </TooltipProvider>,
  );

beforeEach(() => {
  resetSession("session");
  vi.clearAllMocks();
  // jsdom lays nothing out and has no element scrolling.
  Element.prototype.scrollTo = () => undefined;
});

describe("ticket replies of the wrong shape", () => {
  it.each([
    { name: "the paged-list shape", body: EMPTY_PAGE },
    { name: "an empty object", body: {} },
    { name: "null", body: null },
    { name: "a web page", body: WEB_PAGE },
    { name: "tickets without ids", body: { count: 1, results: [{ summary: "No id" }] } },
    { name: "results that are no list", body: { count: 3, results: "three" } },
  ])("the list falls back to no tickets for $name", async ({ body }) => {
    const lines = consoleLines();
    answerWith("/tickets/my-tickets", body);
    renderMyTickets();
    expect(await screen.findByText("No tickets available")).toBeInTheDocument();
    expect(screen.getByRole("tab", { name: "All (0)" })).toBeInTheDocument();
    expect(lines).toHaveBeenCalledWith("Error fetching tickets:", expect.anything());
  });

  it("counts read as zero when a list answer leaves them out", async () => {
    answerWith("/tickets/my-tickets", { count: 1, results: [ticket] });
    renderMyTickets();
    expect(await screen.findByText("Printer")).toBeInTheDocument();
    expect(screen.getByRole("tab", { name: "Open (0)" })).toBeInTheDocument();
  });

  it("the pane loads a ticket whose answers fit", async () => {
    answerWith("/tickets/101", ticket);
    answerWith("/tickets/101/notes", { results: [], next: null });
    const { result } = renderHook(() => useTicketConversation("101"));
    await waitFor(() => expect(result.current.ticket?.summary).toBe("Printer"));
    expect(toast.error).not.toHaveBeenCalled();
  });

  it.each([
    { name: "the ticket as a list", path: "/tickets/101", body: [ticket] },
    { name: "a ticket without its id", path: "/tickets/101", body: { summary: "Printer" } },
    { name: "a web page for the ticket", path: "/tickets/101", body: WEB_PAGE },
    { name: "notes that are no list", path: "/tickets/101/notes", body: { results: {}, next: null } },
    { name: "a note with an unreadable date", path: "/tickets/101/notes", body: { results: [{ id: 1, date_created: "soon" }] } },
  ])("the pane says it could not load the ticket for $name", async ({ path, body }) => {
    consoleLines();
    answerWith(path, body);
    renderHook(() => useTicketConversation("101"));
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith("Failed to load ticket details"));
  });
});
