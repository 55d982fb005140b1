import { render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { ErrorPage } from "@/app/pages/ErrorPage";
import { claimChunkReload, isChunkLoadError } from "./chunkReload";

const chunkError = new Error("Failed to fetch dynamically imported module: /assets/members.lazy-abc.js");

describe("failed module loads", () => {
  it("reload at most once per application version", () => {
    expect(claimChunkReload("0.3.17")).toBe(true);
    expect(claimChunkReload("0.3.17")).toBe(false);
    expect(claimChunkReload("0.3.18")).toBe(true);
  });

  it("show the error page instead of reloading again", () => {
    claimChunkReload();
    render(<ErrorPage error={chunkError} />);
    expect(screen.getByText("Oops!")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Reload Page" })).toBeInTheDocument();
  });

  it("show the update notice on the first failure", () => {
    render(<ErrorPage error={chunkError} />);
    expect(screen.getByText("New app version available")).toBeInTheDocument();
  });

  it.each([
    { message: "Loading CSS chunk 12 failed", texts: undefined, expected: true },
    { message: "loading chunk 3 failed", texts: undefined, expected: false },
    { message: "Network Error", texts: undefined, expected: false },
  ])("'$message' is a load failure: $expected", ({ message, texts, expected }) => {
    expect(isChunkLoadError(new Error(message), texts)).toBe(expected);
  });

  it("shows a plain error's message, and JSON for other values", () => {
    const { rerender } = render(<ErrorPage error={new Error("Ticket not found")} />);
    expect(screen.getByText("Ticket not found")).toBeInTheDocument();
    rerender(<ErrorPage error={{ code: 7 }} />);
    expect(screen.getByText('{"code":7}')).toBeInTheDocument();
  });
});
