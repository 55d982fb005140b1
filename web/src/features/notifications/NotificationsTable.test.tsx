import { useState } from "react";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it } from "vitest";
import { makeSentNotification, notificationsBackend } from "@/testing/fakeBackend/notifications";
import { queriesTo } from "@/testing/fakeBackend/state";
import { resetSession } from "@/testing/session";
import { notificationApi } from "./notificationApi";
import { NotificationsTable } from "./NotificationsTable";

// A history page as a settings page would build it: default props, an inline fetch, its own re-renders.
function HistoryPage({ width }: { width: number }) {
  const [renders, setRenders] = useState(0);
  return (
    <>
      <button onClick={() => setRenders((count) => count + 1)}>Re-render {renders}</button>
      <NotificationsTable availableWidth={width} fetchNotifications={(query) => notificationApi.getGlobalNotifications(query)} />
    </>
  );
}

describe("NotificationsTable requests", () => {
  beforeEach(() => {
    resetSession("session");
    notificationsBackend.sent = Array.from({ length: 25 }, (_, index) => makeSentNotification(index + 1));
  });

  it.each([
    { shape: "table", width: 1024, next: "Next" },
    { shape: "list", width: 390, next: "Next Page" },
  ])("as a $shape sends one request on opening and one per page", async ({ width, next }) => {
    const user = userEvent.setup();
    render(<HistoryPage width={width} />);
    const pages = () => queriesTo("/notifications/global").map((query) => new URLSearchParams(query).get("page"));

    expect(await screen.findByText("Announcement 1")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: /^Re-render/ }));
    await user.click(screen.getByRole("button", { name: next }));
    expect(await screen.findByText("Announcement 11")).toBeInTheDocument();

    await waitFor(() => expect(pages()).toEqual(["1", "2"]));
  });
});
