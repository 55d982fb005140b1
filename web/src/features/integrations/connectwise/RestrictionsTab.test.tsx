import { http, HttpResponse } from "msw";
import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { apiUrl } from "@/lib/api/apiUrl";
import { renderWithStore } from "@/testing/render";
import { server } from "@/testing/server";
import { RestrictionsTab } from "./RestrictionsTab";

function fakeOperations() {
  return {
    getBoardStatusPreferences: vi.fn(),
    getRestrictedCompanies: vi
      .fn()
      .mockResolvedValue([
        { id: 3, company_name: "Contoso", restrict_registration: false, restrict_login: true, restrict_as_default: false, notes: "Audit" },
      ]),
    addRestrictedCompany: vi.fn().mockResolvedValue({}),
    removeRestrictedCompany: vi.fn().mockResolvedValue(undefined),
  };
}

describe("RestrictionsTab", () => {
  it("searches companies by the literal text and adds a restriction with every block on", async () => {
    const searches: (string | null)[] = [];
    server.use(
      http.get(`${apiUrl}/api/companies`, ({ request }) => {
        const search = new URL(request.url).searchParams.get("search");
        searches.push(search);
        return HttpResponse.json({ items: [{ id: 7, name: "A&B #1 Ltd" }] });
      }),
    );
    const operations = fakeOperations();
    const user = userEvent.setup();
    renderWithStore(<RestrictionsTab operations={operations} />);
    const contoso = await screen.findByRole("listitem", { name: "Contoso" });
    expect(contoso).toHaveTextContent("No Login");
    expect(contoso).not.toHaveTextContent("No Registration");

    await user.click(screen.getByRole("button", { name: "Select company..." }));
    expect(screen.getByText("Type to search companies")).toBeInTheDocument();
    await user.type(screen.getByPlaceholderText("Search companies..."), "A&B #1");
    await user.click(await screen.findByRole("option", { name: "A&B #1 Ltd" }));
    expect(searches).toEqual(["A&B #1"]);

    await user.click(screen.getByRole("button", { name: "Add Restriction" }));
    await waitFor(() =>
      expect(operations.addRestrictedCompany).toHaveBeenCalledWith({
        company_id: 7,
        restrict_registration: true,
        restrict_login: true,
        restrict_as_default: true,
        notes: "",
      }),
    );
    expect(operations.getRestrictedCompanies).toHaveBeenCalledTimes(2);
  });

  it("asks nothing for an emptied search text", async () => {
    let calls = 0;
    server.use(http.get(`${apiUrl}/api/companies`, () => (calls++, HttpResponse.json({ items: [{ id: 1, name: "Fabrikam" }] }))));
    const user = userEvent.setup();
    renderWithStore(<RestrictionsTab operations={fakeOperations()} />);
    await user.click(await screen.findByRole("button", { name: "Select company..." }));
    const box = screen.getByPlaceholderText("Search companies...");
    await user.type(box, "Fab");
    await screen.findByRole("option", { name: "Fabrikam" });
    await user.clear(box);
    await screen.findByText("Type to search companies");
    expect(calls).toBe(1);
  });
});
