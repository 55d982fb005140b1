import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { store } from "@/lib/store";
import { pageNavigation } from "@/lib/navigation";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { makeUser } from "@/testing/fakeBackend/users";
import { installFakeBridge, memoryCredentialStore } from "@/testing/fakeBridge";
import { renderWithStore } from "@/testing/render";
import { resetSession, signIn } from "@/testing/session";
import { ProfileDialog } from "./ProfileDialog";

describe("ProfileDialog", () => {
  it("refuses a 9-digit phone number and sends nothing", async () => {
    resetSession("session");
    signIn(makeUser("MEMBER", [], { phone_number: "" }));
    renderWithStore(<ProfileDialog open onOpenChange={() => undefined} />);
    const phone = screen.getByLabelText("Phone Number");
    await userEvent.type(phone, "555123456");
    expect(phone).toHaveValue("(555) 123-456");
    await userEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    expect(fakeBackend.requests.some((request) => request.method === "PATCH")).toBe(false);
  });

  it("sends only the changed fields", async () => {
    resetSession("session");
    signIn(makeUser("MEMBER", [], { first_name: "Avery", last_name: "Stone" }));
    renderWithStore(<ProfileDialog open onOpenChange={() => undefined} />);
    await userEvent.clear(screen.getByLabelText("First Name"));
    await userEvent.type(screen.getByLabelText("First Name"), "Blake");
    await userEvent.click(screen.getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(store.getState().auth.user?.first_name).toBe("Blake"));
    expect(fakeBackend.requests.filter((request) => request.method === "PATCH")).toHaveLength(1);
  });

  it("deleting the account signs out fully, tokens included", async () => {
    const credentials = memoryCredentialStore(
      new Map([
        ["refresh_token.quorvelant", "r"],
        ["access_token.quorvelant", "a"],
      ]),
    );
    resetSession("jwt"); // before the bridge: signing out clears the credential store
    installFakeBridge(credentials.commands);
    signIn(makeUser("MEMBER"), "a");
    renderWithStore(<ProfileDialog open onOpenChange={() => undefined} />);
    await userEvent.click(screen.getByRole("button", { name: "Delete Account" }));
    await userEvent.click(await screen.findByRole("button", { name: "Delete" }));
    await waitFor(() => expect(pageNavigation.load).toHaveBeenCalledWith("/login"));
    expect(credentials.store.size).toBe(0);
    expect(store.getState().auth.isAuthenticated).toBe(false);
    expect(localStorage.getItem("user")).toBeNull();
  });
});
