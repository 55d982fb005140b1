import { describe, expect, it } from "vitest";
import { filterPlaceholder, hiddenColumns } from "./companyLayout";

describe("table layout by width", () => {
  it.each([
    [1400, [], "Search name"],
    [1399, ["created"], "Search name"],
    [1200, ["created"], "Search name"],
    [1199, ["created"], "Name"],
    [1099, ["created", "phone_number"], "Name"],
    [949, ["created", "phone_number", "city", "state_identifier"], "Name"],
  ])("at %i hides %o", (width, hidden, placeholder) => {
    expect(hiddenColumns(width)).toEqual(hidden);
    expect(filterPlaceholder("name", width)).toBe(placeholder);
  });
});
