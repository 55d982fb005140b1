import { describe, expect, it } from "vitest";
import { inMenu, shownTags, visibilityOf, withMenu, withVisibility } from "./dashboardRules";
import type { Dashboard } from "./dashboardsApi";

const board = (fields: Partial<Dashboard>): Dashboard => ({ uid: "u", title: "T", provisioned: false, tags: [], ...fields });

describe("dashboard rules", () => {
  it.each([
    [["admin", "shared"], "admin"],
    [["shared", "sales"], "shared"],
    [["sales"], "personal"],
    [undefined, "personal"],
  ])("tags %j are %s", (tags, visibility) => {
    expect(visibilityOf(tags)).toBe(visibility);
  });

  it("hides bookkeeping tags", () => {
    expect(shownTags(["sales", "admin", "sidebar", "sidebar-hidden", "shared", "ops"])).toEqual(["sales", "ops"]);
  });

  it.each([
    [board({ provisioned: true, show_in_menu: null }), true],
    [board({ provisioned: true, show_in_menu: false }), false],
    [board({ tags: ["sidebar"] }), true],
    [board({ tags: [], show_in_menu: true }), false],
  ])("menu %#", (dashboard, shown) => {
    expect(inMenu(dashboard)).toBe(shown);
  });

  it("swaps the visibility tag and the menu mark", () => {
    expect(withVisibility(board({ tags: ["shared", "sales"] }), "admin")).toMatchObject({ tags: ["sales", "admin"], personal: false });
    expect(withVisibility(board({ tags: ["admin"] }), "personal")).toMatchObject({ tags: [], personal: true });
    expect(withMenu(board({ tags: ["sales"] }), true).tags).toEqual(["sales", "sidebar"]);
    expect(withMenu(board({ provisioned: true }), false).show_in_menu).toBe(false);
  });
});
