import { http, HttpResponse } from "msw";
import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { apiUrl } from "@/lib/api/apiUrl";
import { renderWithStore } from "@/testing/render";
import { server } from "@/testing/server";
import { RestrictionsTab } from "./RestrictionsTab";

/** The restrictions of the back end: what was added and how often the list was read. */
function fakeRestrictions() {
  const seen = { added: [] as unknown[], reads: 0 };
  server.use(
    http.get(`${apiUrl}/api/connectwise/restricted-companies`, () => {
      seen.reads++;
      return HttpResponse.json([
        { id: 3, company_name: "Contoso", restrict_registration: false, restrict_login: true, restrict_as_default: false, notes: "Audit" },
      ]);
    }),
    http.post(`${apiUrl}/api/connectwise/restricted-companies`, async ({ request }) => {
      seen.added.push(await request.json());
      return HttpResponse.json({});
    }),
  );
  return seen;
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
    const restrictions = fakeRestrictions();
    const user = userEvent.setup();
    renderWithStore(<RestrictionsTab />);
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
      expect(restrictions.added).toEqual([
        { company_id: 7, restrict_registration: true, restrict_login: true, restrict_as_default: true, notes: "" },
      ]),
    );
    await waitFor(() => expect(restrictions.reads).toBe(2));
  });

  it("asks nothing for an emptied search text", async () => {
    let calls = 0;
    server.use(http.get(`${apiUrl}/api/companies`, () => (calls++, HttpResponse.json({ items: [{ id: 1, name: "Fabrikam" }] }))));
    const user = userEvent.setup();
    fakeRestrictions();
    renderWithStore(<RestrictionsTab />);
    await user.click(await screen.findByRole("button", { name: "Select company..." }));
    const box = screen.getByPlaceholderText("Search companies...");
    await user.type(box, "Fab");
    await screen.findByRole("option", { name: "Fabrikam" });
    await user.clear(box);
    await screen.findByText("Type to search companies");
    expect(calls).toBe(1);
  });
});
