import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import apiClient from "@/lib/api/apiClient";
import { pageNavigation } from "@/lib/navigation";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { tokenExpiringIn } from "@/testing/jwt";
import { renderWithStore } from "@/testing/render";
import { ImpersonationBanner } from "./ImpersonationBanner";

describe("ImpersonationBanner", () => {
  it("returns to the user's own account and drops the impersonation bearer from the shared client", async () => {
    window.history.replaceState(null, "", "/dashboard/admin/clients?page=3");
    localStorage.setItem("impersonation_access_token", tokenExpiringIn(3600, { imp: true }));
    localStorage.setItem("impersonation_refresh_token", "imp-refresh");
    localStorage.setItem("impersonation_start_path", "/dashboard/admin/clients");
    fakeBackend.impersonating = true;
    renderWithStore(<ImpersonationBanner />);

    await userEvent.click(await screen.findByRole("button", { name: "Return to My Account" }));

    expect(apiClient.defaults.headers.common.Authorization).toBeUndefined();
    for (const key of ["impersonation_access_token", "impersonation_refresh_token", "impersonation_start_path"]) {
      expect(localStorage.getItem(key)).toBeNull();
    }
    expect(pageNavigation.load).toHaveBeenCalledWith("/dashboard/admin/clients?page=3");
  });

  it("forgets stale impersonation tokens the back end no longer knows", async () => {
    localStorage.setItem("impersonation_access_token", tokenExpiringIn(3600, { imp: true }));
    fakeBackend.impersonating = false;
    renderWithStore(<ImpersonationBanner />);
    await vi.waitFor(() => expect(localStorage.getItem("impersonation_access_token")).toBeNull());
    expect(apiClient.defaults.headers.common.Authorization).toBeUndefined();
    expect(screen.queryByText("Impersonating User")).not.toBeInTheDocument();
  });
});
