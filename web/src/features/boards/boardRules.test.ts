import { AxiosError, AxiosHeaders } from "axios";
import { describe, expect, it } from "vitest";
import { bulkFailureText, bulkSummary, defaultBoardFailureText, elapsedText, IDLE_JOB, observeJobStatus, queuedText } from "./boardRules";

const failure = (status: number, data: unknown = {}) =>
  new AxiosError("failed", "ERR", undefined, undefined, {
    status,
    data,
    statusText: "",
    headers: {},
    config: { headers: new AxiosHeaders() },
  });

describe("board texts", () => {
  it.each([
    [0, 0, "Select boards to perform actions"],
    [0, 3, "Select boards to perform actions"],
    [1, 0, "Actions will apply to 1 board across all companies"],
    [2, 1, "Actions will apply to 2 boards and exclude 1 company"],
    [1, 4, "Actions will apply to 1 board and exclude 4 companies"],
  ])("%i boards, %i companies", (boards, companies, text) => {
    expect(bulkSummary(boards, companies)).toBe(text);
  });

  it("says how long the job runs and what was queued", () => {
    expect(elapsedText(125)).toBe("(Running for 2m 5s)");
    expect(queuedText("add", 1, 0)).toBe("Successfully queued add operation for 1 board");
    expect(queuedText("remove", 3, 2)).toBe("Successfully queued remove operation for 3 boards (2 companies excluded)");
  });

  it.each([
    [failure(403, { error: "Locked by another job" }), "Locked by another job"],
    [failure(403), "You do not have permission to perform this action"],
    [failure(502), "Server error occurred. Please try again later."],
    [failure(400), "Failed to remove selected boards"],
    [new Error("offline"), "Failed to remove selected boards"],
  ])("bulk failure %#", (error, text) => {
    expect(bulkFailureText(error, "remove")).toBe(text);
  });

  it.each([
    [failure(403), "You do not have permission to perform this action"],
    [failure(500), "Failed to update default board"],
    [failure(400, { error: "Board is archived" }), "Board is archived"],
  ])("default-board failure %#", (error, text) => {
    expect(defaultBoardFailureText(error)).toBe(text);
  });
});

describe("observeJobStatus", () => {
  const marked = { running: true, seenRunning: false };
  it.each([
    ["the server reports a job", IDLE_JOB, true, false, { running: true, seenRunning: true }, false, true],
    ["a seen job ends", { running: true, seenRunning: true }, false, false, IDLE_JOB, true, false],
    ["the start request is still under way", marked, false, true, marked, false, true],
    ["only the local mark ever said running", marked, false, false, IDLE_JOB, false, false],
    ["nothing runs", IDLE_JOB, false, false, IDLE_JOB, false, false],
  ])("%s", (_case, track, serverRunning, starting, nextTrack, completed, poll) => {
    expect(observeJobStatus(track, serverRunning, starting)).toEqual({ track: nextTrack, completed, poll });
  });
});
