import { http, HttpResponse } from "msw";
import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { apiUrl } from "@/lib/api/apiUrl";
import { renderWithStore } from "@/testing/render";
import { server } from "@/testing/server";
import { SendNotificationDialog } from "./NotificationsTable";

function backend() {
  const sent: unknown[] = [];
  server.use(
    http.get(`${apiUrl}/api/notifications/templates`, () =>
      HttpResponse.json({
        items: [{ id: 4, name: "Outage", title: "Service outage", message: "We are on it.", type: "warning", priority: "high" }],
        total: 1,
        page: 1,
        total_pages: 1,
      }),
    ),
    http.post(`${apiUrl}/api/notifications/company`, async ({ request }) => {
      sent.push(await request.json());
      return HttpResponse.json({ success: true, message: "ok" });
    }),
  );
  return sent;
}

describe("SendNotificationDialog", () => {
  it("sends a company notification from a template after the confirmation step", async () => {
    const sent = backend();
    const user = userEvent.setup();
    renderWithStore(
      <SendNotificationDialog mode="company" companyId={9} companyName="Northwind" userCount={12} open onOpenChange={() => undefined} />,
    );
    await screen.findByRole("option", { name: "Outage" });
    await user.selectOptions(screen.getByLabelText("Choose Template (Optional)"), "4");
    expect(screen.getByText("Using template: Outage")).toBeInTheDocument();
    await user.type(screen.getByLabelText("Title *"), "  ");
    await user.click(screen.getByRole("button", { name: "Next" }));
    await screen.findByText("Confirm Notification");
    expect(screen.getByText("This notification will be sent to 12 users in Northwind. This action cannot be undone.")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Confirm & Send" }));
    await waitFor(() =>
      expect(sent).toEqual([{ title: "Service outage", message: "We are on it.", type: "warning", priority: "high", company_id: 9 }]),
    );
  });

  it("refuses a message longer than 5000 characters", async () => {
    backend();
    const user = userEvent.setup();
    renderWithStore(<SendNotificationDialog mode="global" open onOpenChange={() => undefined} />);
    await user.type(screen.getByLabelText("Title *"), "Maintenance");
    await user.click(screen.getByLabelText("Message *"));
    await user.paste("x".repeat(5001));
    await user.click(screen.getByRole("button", { name: "Next" }));
    expect(await screen.findByText("Message must be 5000 characters or less")).toBeInTheDocument();
  });
});
