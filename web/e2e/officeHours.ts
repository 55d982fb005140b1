import type { Page } from "playwright-core";

const WEEK = ["monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"];

/** Answers the app settings with the office open all day and a chat agent online, whatever the clock says. */
export async function openOfficeWithChat(page: Page): Promise<void> {
  await page.route("**/api/settings/get_app_settings", (route) =>
    route.fulfill({
      json: {
        officeHoursConfig: { timezone: "UTC", daily_hours: WEEK.map((day) => ({ day, start: "00:00", end: "23:59" })) },
        holidays: [],
        isAnyAgentOnline: true,
      },
    }),
  );
}
