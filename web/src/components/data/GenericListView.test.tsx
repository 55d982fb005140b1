import { useState } from "react";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it } from "vitest";
import { notificationApi } from "@/features/notifications";
import type { SentNotification } from "@/features/notifications/notificationApi";
import { makeSentNotification, notificationsBackend } from "@/testing/fakeBackend/notifications";
import { queriesTo } from "@/testing/fakeBackend/state";
import { resetSession } from "@/testing/session";
import { GenericListView } from "./GenericListView";

function Page({ pageSize }: { pageSize: number }) {
  const [page, setPage] = useState(1);
  const [renders, setRenders] = useState(0);
  const [search, setSearch] = useState("");
  const [reloads, setReloads] = useState(0);
  return (
    <>
      <button onClick={() => setRenders((count) => count + 1)}>Re-render {renders}</button>
      <button onClick={() => setSearch((text) => `${text}x`)}>Search</button>
      <button onClick={() => setReloads((count) => count + 1)}>Reload</button>
      <GenericListView<SentNotification>
        keyField="id"
        itemsPerPage={pageSize}
        currentPage={page}
        onPageChange={setPage}
        query={{ search }}
        refreshTrigger={reloads}
        fetchItems={(query) => notificationApi.getGlobalNotifications({ page: query.page, page_size: query.pageSize, search })}
        renderItem={(row) => row.title}
      />
    </>
  );
}

describe("GenericListView requests", () => {
  beforeEach(() => resetSession("session"));

  it("fetches once at first show and once per change, never for a parent's re-render", async () => {
    notificationsBackend.sent = Array.from({ length: 45 }, (_, index) => makeSentNotification(index + 1));
    const user = userEvent.setup();
    const view = render(<Page pageSize={20} />);
    const queries = () => queriesTo("/notifications/global");
    const settled = async (requests: number) => {
      await waitFor(() => expect(queries()).toHaveLength(requests));
      await waitFor(() => expect(screen.queryByText("Loading items...")).not.toBeInTheDocument());
      for (let count = 0; count < 3; count++) await user.click(screen.getByRole("button", { name: /^Re-render/ }));
    };

    await settled(1);
    expect(screen.getByText("Announcement 1")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Next Page" }));
    await settled(2);
    expect(screen.getByText("Announcement 21")).toBeInTheDocument();
    view.rerender(<Page pageSize={10} />);
    await settled(3);

    expect(queries()).toEqual([
      "page=1&page_size=20&sort_by=created&sort_order=desc",
      "page=2&page_size=20&sort_by=created&sort_order=desc",
      "page=2&page_size=10&sort_by=created&sort_order=desc",
    ]);
  });

  it("loads page 1 once for a new query, also from a later page, and the current page again on a refresh", async () => {
    notificationsBackend.sent = Array.from({ length: 45 }, (_, index) => makeSentNotification(index + 1));
    const user = userEvent.setup();
    render(<Page pageSize={20} />);
    const queries = () => queriesTo("/notifications/global");
    const settled = async (requests: number) => {
      await waitFor(() => expect(queries()).toHaveLength(requests));
      await waitFor(() => expect(screen.queryByText("Loading items...")).not.toBeInTheDocument());
    };

    await settled(1);
    await user.click(screen.getByRole("button", { name: "Search" }));
    await settled(2);
    await user.click(screen.getByRole("button", { name: "Next Page" }));
    await settled(3);
    await user.click(screen.getByRole("button", { name: "Reload" }));
    await settled(4);
    await user.click(screen.getByRole("button", { name: "Search" }));
    await settled(5);
    expect(screen.getByText("Page 1 of 3")).toBeInTheDocument();

    expect(queries().map((query) => Object.fromEntries(new URLSearchParams(query)))).toMatchObject([
      { page: "1" },
      { page: "1", search: "x" },
      { page: "2", search: "x" },
      { page: "2", search: "x" },
      { page: "1", search: "xx" },
    ]);
  });
});
