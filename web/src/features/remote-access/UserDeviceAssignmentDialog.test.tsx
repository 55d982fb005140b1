import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { Toaster } from "sonner";
import { describe, expect, it, vi } from "vitest";
import { AvailableWidthProvider } from "@/components/layout/AvailableWidthProvider";
import { SidebarProvider } from "@/components/layout/sidebar/SidebarProvider";
import { remoteAccessBackend } from "@/testing/fakeBackend/remoteAccess";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { renderWithStore } from "@/testing/render";
import { UserDeviceAssignmentDialog } from "./UserDeviceAssignmentDialog";

function open(onBeforeAssign?: (id: number, name: string) => Promise<boolean>) {
  const completed = vi.fn();
  renderWithStore(
    <SidebarProvider>
      <AvailableWidthProvider>
        <Toaster />
        <UserDeviceAssignmentDialog
          open
          onOpenChange={() => undefined}
          onAssignmentComplete={completed}
          userId={7}
          userName="Ada Byron"
          companyId={3}
          onBeforeAssign={onBeforeAssign}
        />
      </AvailableWidthProvider>
    </SidebarProvider>,
  );
  return completed;
}

const rowOf = async (name: string) => (await screen.findByText(name)).closest("tr")!;

describe("UserDeviceAssignmentDialog", () => {
  it("offers remove only on the user's device, assigns and removes with their toasts", async () => {
    remoteAccessBackend.companyDevices = [
      { id: 1, computer_name: "FRONT-DESK", is_online: true, last_seen: "2026-12-01T10:00:00Z", assigned_users: [{ id: 7 }] },
      { id: 2, computer_name: "LAB", is_online: false, last_seen: "garbage", assigned_users: [{ id: 9 }] },
    ];
    const user = userEvent.setup();
    const completed = open();
    const lab = await rowOf("LAB");
    expect(within(lab).getByText("Unknown")).toBeInTheDocument();
    expect(within(await rowOf("FRONT-DESK")).getByTitle("Remove assigned device")).toBeInTheDocument();
    expect(within(lab).queryByTitle("Remove assigned device")).toBeNull();

    await user.click(within(lab).getByTitle("Assign device"));
    await screen.findByText("Device assigned successfully");
    expect(fakeBackend.bodies.find((entry) => entry.path === "/admin/company-devices/2/assign")?.body).toEqual({
      user_id: 7,
      billing_type: "full",
    });
    await waitFor(() => expect(within(lab).getByTitle("Remove assigned device")).toBeInTheDocument());

    await user.click(within(await rowOf("FRONT-DESK")).getByTitle("Remove assigned device"));
    await screen.findByText("Device removed successfully");
    expect(completed).toHaveBeenCalledTimes(2);
  });

  it("stops when the confirmation says no, and shows the refusal message", async () => {
    remoteAccessBackend.companyDevices = [{ id: 5, computer_name: null, is_online: true, assigned_users: [] }];
    const ask = vi.fn().mockResolvedValueOnce(false).mockResolvedValueOnce(true);
    const user = userEvent.setup();
    open(ask);
    await user.click(await screen.findByTitle("Assign device"));
    expect(ask).toHaveBeenCalledWith(5, "Device");
    expect(fakeBackend.bodies).toEqual([]);
    remoteAccessBackend.companyDevices = [];
    await user.click(screen.getByTitle("Assign device"));
    await screen.findByText("Device not found");
  });
});
