import { renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { answerWith, consoleLines, EMPTY_PAGE, WEB_PAGE } from "@/testing/replies";
import { resetSession } from "@/testing/session";
import { useCompanyDetails } from "../details/useCompanyDetails";
import { fetchCompanies } from "../list/companyFetch";
import { useCompanyPeople } from "../people/useCompanyPeople";

const toast = vi.hoisted(() => Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn(), info: vi.fn() }));
vi.mock("sonner", () => ({ toast }));

const listState = { page: 1, pageSize: 20, sortBy: "name", sortOrder: "asc" as const, filters: {}, narrowSearch: null };
const loadList = () => void fetchCompanies({}, listState);
const loadDetails = () => void renderHook(() => useCompanyDetails(9));
const loadPeople = () => void renderHook(() => useCompanyPeople(9));

beforeEach(() => {
  resetSession("session");
  vi.clearAllMocks();
});

describe("company replies of the wrong shape", () => {
  it.each([
    { name: "a list without items", path: "/companies", body: {}, load: loadList, text: "Failed to load companies" },
    { name: "no list at all", path: "/companies", body: null, load: loadList, text: "Failed to load companies" },
    {
      name: "a company without its id",
      path: "/companies",
      body: { items: [{ name: "Contoso" }] },
      load: loadList,
      text: "Failed to load companies",
    },
    { name: "a web page for the list", path: "/companies", body: WEB_PAGE, load: loadList, text: "Failed to load companies" },
    { name: "the details as a page", path: "/companies/9", body: EMPTY_PAGE, load: loadDetails, text: "Failed to load company details" },
    {
      name: "details with an id of text",
      path: "/companies/9",
      body: { id: "nine", name: "Contoso" },
      load: loadDetails,
      text: "Failed to load company details",
    },
    {
      name: "a team that is no list",
      path: "/companies/9",
      body: { id: 9, company_team: "everyone" },
      load: loadDetails,
      text: "Failed to load company details",
    },
    {
      name: "devices that are no list",
      path: "/admin/company-devices",
      body: { items: "none" },
      load: loadPeople,
      text: "Failed to load devices",
    },
    {
      name: "a user without an id",
      path: "/admin/company-users",
      body: [{ email: "ann@example.test" }],
      load: loadPeople,
      text: "Failed to load users",
    },
  ])("$name shows “$text”", async ({ path, body, load, text }) => {
    consoleLines();
    answerWith(path, body);
    load();
    await waitFor(() => expect(toast.error).toHaveBeenCalledWith(text));
  });

  it("reads a company whose optional fields are missing or odd", async () => {
    answerWith("/companies/9", { id: 9, name: "Contoso", device_count: "many", remote_access: null, last_smtp_error: 4 });
    const { result } = renderHook(() => useCompanyDetails(9));
    await waitFor(() => expect(result.current.company?.name).toBe("Contoso"));
    expect(result.current.company).toMatchObject({ remote_access: false, identifier: "", call_me: false });
    expect(result.current.company?.device_count).toBeUndefined();
    expect(toast.error).not.toHaveBeenCalled();
  });
});
