import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { act } from "react";
import { toast } from "sonner";
import { beforeAll, describe, expect, it, vi } from "vitest";
import { Dialog, DialogContent, DialogTitle } from "./dialog";
import { AppToaster } from "./toaster";

describe("AppToaster under an open modal dialog", () => {
  // jsdom has no pointer capture; the toast asks for it when pressed.
  beforeAll(() => void (Element.prototype.setPointerCapture ??= () => undefined));

  it("keeps a toast's button usable and the dialog open", async () => {
    const answered = vi.fn();
    const openChange = vi.fn();
    render(
      <>
        <AppToaster />
        <Dialog open onOpenChange={openChange}>
          <DialogContent aria-describedby={undefined}>
            <DialogTitle>Edit ticket</DialogTitle>
          </DialogContent>
        </Dialog>
      </>,
    );
    act(() => void toast("New Chat Request", { action: { label: "Answer", onClick: answered }, duration: Infinity }));

    await userEvent.click(await screen.findByRole("button", { name: "Answer" }));

    expect(answered).toHaveBeenCalledTimes(1);
    expect(openChange).not.toHaveBeenCalled();
    expect(screen.getByRole("dialog", { name: "Edit ticket" })).toBeInTheDocument();
  });
});
