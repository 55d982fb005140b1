import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { AvailableWidthProvider } from "@/components/layout/AvailableWidthProvider";
import { SidebarProvider } from "@/components/layout/sidebar/SidebarProvider";
import { renderWithStore } from "@/testing/render";
import { TimeZestPage } from "./TimeZestPage";

function fakeTimeZest() {
  return {
    getConfig: vi.fn().mockResolvedValue({ success: true, api_url: "https://api.timezest.example", api_key: "tz-key" }),
    updateConfig: vi.fn().mockResolvedValue({ success: true }),
    deleteConfig: vi.fn().mockResolvedValue({ success: true }),
    getTeams: vi
      .fn()
      .mockResolvedValue({ success: true, teams: [{ timezest_id: "t1", internal_name: "Desk", team_type: "timezest/team" }] }),
    getAgents: vi.fn().mockResolvedValue({ success: true, agents: [] }),
    getBoardMappings: vi.fn().mockResolvedValue({ success: true, mappings: [] }),
    updateBoardMapping: vi.fn().mockResolvedValue({ success: true }),
    sync: vi
      .fn()
      .mockResolvedValue({ success: true, teams_created: 1, teams_updated: 0, agents_created: 2, agents_updated: 0, agents_matched: 1 }),
  };
}

const renderPage = (api: ReturnType<typeof fakeTimeZest>) =>
  renderWithStore(
    <SidebarProvider>
      <AvailableWidthProvider>
        <TimeZestPage api={api} />
      </AvailableWidthProvider>
    </SidebarProvider>,
  );

describe("TimeZestPage", () => {
  it("loads and saves the settings through the TimeZest operations", async () => {
    const api = fakeTimeZest();
    const user = userEvent.setup();
    renderPage(api);
    const url = await screen.findByDisplayValue("https://api.timezest.example");
    await user.clear(url);
    await user.type(url, "https://eu.timezest.example");
    await user.click(screen.getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(api.updateConfig).toHaveBeenCalledWith({ api_url: "https://eu.timezest.example", api_key: "tz-key" }));
  });

  it("asks for teams only once the Boards tab is shown", async () => {
    const api = fakeTimeZest();
    const user = userEvent.setup();
    renderPage(api);
    await screen.findByDisplayValue("https://api.timezest.example");
    expect(api.getTeams).not.toHaveBeenCalled();
    await user.click(screen.getByRole("tab", { name: "Boards" }));
    await waitFor(() => expect(api.getTeams).toHaveBeenCalledTimes(1));
    expect(api.getBoardMappings).toHaveBeenCalledWith({ sort_by: "board_name", sort_order: "asc" });
  });
});
