import { renderHook } from "@testing-library/react";
import type { ReactNode } from "react";
import { Provider } from "react-redux";
import { describe, expect, it } from "vitest";
import { store } from "@/lib/store";
import { makeUser } from "@/testing/fakeBackend/users";
import { resetSession, signIn } from "@/testing/session";
import { usePermissions } from "./usePermissions";

const wrapper = ({ children }: { children: ReactNode }) => <Provider store={store}>{children}</Provider>;

describe("usePermissions", () => {
  it("grants nothing while nobody is signed in", () => {
    resetSession("session");
    const { result } = renderHook(usePermissions, { wrapper });
    expect(result.current.userExists).toBe(false);
    expect(result.current.hasPermission("members_view")).toBe(false);
    expect(result.current.hasAnyPermission(["members_view"])).toBe(false);
    expect(result.current.hasAllPermissions([])).toBe(false);
  });

  it("tests the signed-in user's permissions", () => {
    resetSession("jwt");
    signIn(makeUser("MEMBER", ["members_view", "audit_view"]));
    const { result } = renderHook(usePermissions, { wrapper });
    expect(result.current.hasPermission("members_view")).toBe(true);
    expect(result.current.hasPermission("clients_view")).toBe(false);
    expect(result.current.hasAllPermissions(["members_view", "audit_view"])).toBe(true);
    expect(result.current.hasAllPermissions(["members_view", "clients_view"])).toBe(false);
    expect(result.current.hasAnyPermission(["clients_view", "audit_view"])).toBe(true);
  });
});
