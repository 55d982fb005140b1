import type { ReactElement } from "react";
import { Provider } from "react-redux";
import { render } from "@testing-library/react";
import { createMemoryHistory } from "@tanstack/react-router";
import { App } from "@/App";
import { store } from "@/lib/store";
import { createAppRouter } from "@/routes/router";

export function renderWithStore(ui: ReactElement) {
  return render(<Provider store={store}>{ui}</Provider>);
}

/** The whole app on a memory history starting at `path`. */
export function renderApp(path: string) {
  const router = createAppRouter(createMemoryHistory({ initialEntries: [path] }));
  return { router, ...render(<App router={router} />) };
}
