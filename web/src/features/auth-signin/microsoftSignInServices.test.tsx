import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge } from "@/testing/fakeBridge";
import { authenticateWithMicrosoft as android } from "./androidAuthService";
import { MicrosoftLoginDialog } from "./MicrosoftLoginDialog";
import { microsoftLoginDialog } from "./microsoftLoginDialogControl";

const raiseLink = (url: string) => window.dispatchEvent(new CustomEvent("app-deep-link", { detail: { url } }));

describe("Android sign-in", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    installFakeBridge({}, { platform: "android" });
  });
  afterEach(() => vi.useRealTimers());

  it("ends as cancelled one second after the user returns without a link", async () => {
    const outcome = android("jwt", "android").then(
      () => "signed in",
      (error: Error) => error.message,
    );
    await vi.advanceTimersByTimeAsync(600);
    window.dispatchEvent(new Event("focus"));
    await vi.advanceTimersByTimeAsync(999);
    raiseLink("quorvelant-app://auth/callback?session_id=s1");
    expect(await outcome).toBe("signed in");

    const second = android("jwt", "android").then(
      () => "signed in",
      (error: Error) => error.message,
    );
    await vi.advanceTimersByTimeAsync(600);
    window.dispatchEvent(new Event("focus"));
    await vi.advanceTimersByTimeAsync(1000);
    expect(await second).toBe("Authentication cancelled by user");
  });

  it("refuses other platforms", async () => {
    await expect(android("jwt", "windows")).rejects.toThrow("This authentication method is only available on Android");
  });
});

describe("MicrosoftLoginDialog", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("leaves processing mode after 60 seconds and shows a remaining time that stands still", async () => {
    render(<MicrosoftLoginDialog />);
    act(() => microsoftLoginDialog.set(true, true));
    expect(screen.getByText("Processing Sign In")).toBeInTheDocument();
    await act(() => vi.advanceTimersByTimeAsync(60_000));
    expect(screen.getByText("Microsoft Sign In")).toBeInTheDocument();
    expect(screen.getByText("Time remaining: 5:00")).toBeInTheDocument();
    await act(() => vi.advanceTimersByTimeAsync(5_000));
    expect(screen.getByText("Time remaining: 5:00")).toBeInTheDocument();
  });
});
