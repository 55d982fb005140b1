import { StrictMode } from "react";
import { render, screen } from "@testing-library/react";
import { createMemoryHistory } from "@tanstack/react-router";
import { describe, expect, it } from "vitest";
import { App } from "@/App";
import { createAppRouter } from "@/routes/router";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { timeOffBackend } from "@/testing/fakeBackend/timeOff";

describe("e-mail decision page under StrictMode", () => {
  it("asks the preview once and sends the approval once", async () => {
    timeOffBackend.review.preview = {
      action: "approve",
      actionable: true,
      status: "pending",
      employee_name: "Robin Lee",
      pto_type: "Vacation",
      start_date: "2026-06-15",
      end_date: "2026-06-17",
      total_days: 3,
    };
    const router = createAppRouter(createMemoryHistory({ initialEntries: ["/pto/review?token=00123&action=approve"] }));
    render(
      <StrictMode>
        <App router={router} />
      </StrictMode>,
    );
    await screen.findByRole("heading", { name: "Approving PTO request" });
    await screen.findByRole("heading", { name: "Approved" }, { timeout: 5000 });
    const calls = (path: string) => fakeBackend.requests.filter((entry) => entry.path === path).length;
    expect([calls("/pto/review/preview"), calls("/pto/review/submit")]).toEqual([1, 1]);
    expect(fakeBackend.bodies.find((entry) => entry.path === "/pto/review/submit")?.body).toEqual({ token: "00123" });
    expect(router.state.location.href).toBe("/pto/review");
  });
});
