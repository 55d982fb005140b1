import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { categoryNameStep } from "./categoryName";
import { CategoryNameDialog } from "./CreateCategoryDialog";

describe("category name dialog", () => {
  it.each<[string, string | undefined, string]>([
    ["Resolution Quality", undefined, "save"],
    ["  Speed  ", undefined, "save"],
    ["   ", undefined, "nothing"],
    ["Quality", "Quality", "close"],
    ["  Quality ", "Quality", "close"],
    ["", "Quality", "close"],
    ["  ", "Quality", "close"],
    ["quality", "Quality", "save"],
    ["Resolution Quality", "Quality", "save"],
  ])("%j typed, renaming %j: %s", (typed, current, step) => {
    expect(categoryNameStep(typed, current)).toBe(step);
  });

  it("closes on Enter without saving when a rename leaves the name as it was", async () => {
    const user = userEvent.setup();
    const onOpenChange = vi.fn();
    const onSave = vi.fn(async () => undefined);
    render(
      <CategoryNameDialog
        open
        title="Rename category"
        confirmLabel="Save"
        currentName="Quality"
        onOpenChange={onOpenChange}
        onSave={onSave}
      />,
    );
    expect(screen.getByRole("button", { name: "Save" })).toBeDisabled();
    await user.type(screen.getByLabelText("Category name"), "{Enter}");
    expect(onOpenChange).toHaveBeenCalledWith(false);
    expect(onSave).not.toHaveBeenCalled();
  });
});
