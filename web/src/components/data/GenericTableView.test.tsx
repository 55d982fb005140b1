import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { notificationApi } from "@/features/notifications";
import type { SentNotification } from "@/features/notifications/notificationApi";
import { makeSentNotification, notificationsBackend } from "@/testing/fakeBackend/notifications";
import { queriesTo } from "@/testing/fakeBackend/state";
import { resetSession } from "@/testing/session";
import { GenericTableView } from "./GenericTableView";
import { nextSort } from "./tableSort";
import type { PageAnswer } from "./tableTypes";

interface Row {
  id: number;
  name: string;
}

const columns = [
  { key: "name", header: "Name", sortable: true, filterable: true },
  { key: "created", header: "Created", sortable: true },
];
const page = (rows: string[], total = rows.length, totalPages = 1): PageAnswer<Row> => ({
  items: rows.map((name, index) => ({ id: index + 1, name })),
  total,
  total_pages: totalPages,
});

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

describe("GenericTableView", () => {
  it("ignores a late answer to a superseded request", async () => {
    const answers: ReturnType<typeof deferred<PageAnswer<Row>>>[] = [];
    const fetchItems = vi.fn(() => {
      const answer = deferred<PageAnswer<Row>>();
      answers.push(answer);
      return answer.promise;
    });
    render(<GenericTableView<Row> columns={columns} fetchItems={fetchItems} keyField="id" />);
    await userEvent.type(screen.getByPlaceholderText("Search Name"), "x");
    await waitFor(() => expect(fetchItems).toHaveBeenCalledTimes(2));
    // The newer answer arrives first, the superseded one after it.
    await act(async () => answers[1]!.resolve(page(["filtered"])));
    await act(async () => answers[0]!.resolve(page(["stale"])));
    expect(await screen.findByText("filtered")).toBeInTheDocument();
    expect(screen.queryByText("stale")).not.toBeInTheDocument();
  });

  it("sends typed filter text once, 300 ms after the last key, from page 1", async () => {
    const fetchItems = vi.fn(async () => page(["a"]));
    const onFilterChange = vi.fn();
    render(
      <GenericTableView<Row> columns={columns} fetchItems={fetchItems} keyField="id" initialPage={3} onFilterChange={onFilterChange} />,
    );
    await waitFor(() => expect(fetchItems).toHaveBeenCalledTimes(1));
    await userEvent.type(screen.getByPlaceholderText("Search Name"), "abc");
    await waitFor(() => expect(fetchItems).toHaveBeenCalledTimes(2));
    expect(fetchItems).toHaveBeenLastCalledWith(expect.objectContaining({ name: "abc", page: 1, page_size: 20, sort_order: "desc" }));
    expect(onFilterChange).toHaveBeenCalledTimes(1);
  });

  it("keeps what the user types right after clearing a filter", async () => {
    const fetchItems = vi.fn(async () => page(["a"]));
    render(<GenericTableView<Row> columns={columns} fetchItems={fetchItems} keyField="id" initialFilters={{ name: "old" }} />);
    await userEvent.click(screen.getByRole("button", { name: "Clear input" }));
    await userEvent.type(screen.getByPlaceholderText("Search Name"), "new");
    await waitFor(() => expect(fetchItems).toHaveBeenLastCalledWith(expect.objectContaining({ name: "new" })));
  });

  it("shows an empty table after a failed fetch", async () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    render(<GenericTableView<Row> columns={columns} fetchItems={() => Promise.reject(new Error("boom"))} keyField="id" />);
    expect(await screen.findByText("No items found.")).toBeInTheDocument();
    expect(screen.getByText("Showing 0 of 0 items")).toBeInTheDocument();
    expect(screen.getByText("Total: 0")).toBeInTheDocument();
  });

  it("shows the page range", async () => {
    render(
      <GenericTableView<Row>
        columns={columns}
        fetchItems={async () => page(["a", "b"], 22, 2)}
        keyField="id"
        title="Members"
        initialPage={2}
      />,
    );
    expect(await screen.findByText("Showing 21-22 of 22 members")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Next" })).toBeDisabled();
  });
});

describe("table sorting", () => {
  const defaults = { sortBy: "created", sortOrder: "desc" as const };
  it("cycles a column asc, desc, then back to the default", () => {
    let sort = nextSort(defaults, "name", defaults);
    const seen = [sort];
    sort = nextSort(sort, "name", defaults);
    seen.push(sort);
    seen.push(nextSort(sort, "name", defaults));
    expect(seen).toEqual([{ sortBy: "name", sortOrder: "asc" }, { sortBy: "name", sortOrder: "desc" }, defaults]);
  });
  it("sorts the default column asc when it is desc", () => {
    expect(nextSort(defaults, "created", defaults)).toEqual({ sortBy: "created", sortOrder: "asc" });
  });
});

describe("GenericTableView requests", () => {
  beforeEach(() => resetSession("session"));
  const sentColumns = [
    { key: "title", header: "Title", sortable: true, filterable: true, filterPlaceholder: "Search titles" },
    { key: "created", header: "Created", sortable: true },
  ];

  function Page({ refresh }: { refresh: number }) {
    const [renders, setRenders] = useState(0);
    return (
      <>
        <button onClick={() => setRenders((count) => count + 1)}>Re-render {renders}</button>
        <GenericTableView<SentNotification>
          columns={sentColumns}
          keyField="id"
          fetchItems={(query) => notificationApi.getGlobalNotifications(query)}
          refreshTrigger={refresh}
        />
      </>
    );
  }

  it("fetches once at first show and once per change, never for a parent's re-render", async () => {
    notificationsBackend.sent = Array.from({ length: 45 }, (_, index) => makeSentNotification(index + 1));
    const user = userEvent.setup();
    const view = render(<Page refresh={0} />);
    const globalQueries = () => queriesTo("/notifications/global");
    const globalRequests = () => globalQueries().length;
    const settled = async (requests: number) => {
      await waitFor(() => expect(globalRequests()).toBe(requests));
      await waitFor(() => expect(screen.queryByText("Loading...")).not.toBeInTheDocument());
      for (let count = 0; count < 3; count++) await user.click(screen.getByRole("button", { name: /^Re-render/ }));
    };

    await settled(1);
    await user.click(screen.getByRole("button", { name: "Next" }));
    await settled(2);
    await user.selectOptions(screen.getByRole("combobox", { name: "Items per page" }), "10");
    await settled(3);
    await user.click(screen.getByRole("button", { name: "Title" }));
    await settled(4);
    await user.type(screen.getByPlaceholderText("Search titles"), "Ann");
    await settled(5);
    view.rerender(<Page refresh={1} />);
    await settled(6);

    expect(globalQueries()).toEqual([
      "page=1&page_size=20&sort_by=created&sort_order=desc",
      "page=2&page_size=20&sort_by=created&sort_order=desc",
      "page=1&page_size=10&sort_by=created&sort_order=desc",
      "page=1&page_size=10&sort_by=title&sort_order=asc",
      "page=1&page_size=10&sort_by=title&sort_order=asc&title=Ann",
      "page=1&page_size=10&sort_by=title&sort_order=asc&title=Ann",
    ]);
  });
});
