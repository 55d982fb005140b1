import { describe, expect, it } from "vitest";
import { createLatestQueryRunner } from "./latestQueryRunner";

describe("latest query runner", () => {
  it("fetches a change made during a fetch after it and delivers only the newest answer", async () => {
    const started: string[] = [];
    const finishers: (() => void)[] = [];
    const delivered: string[] = [];
    const runner = createLatestQueryRunner<string, string>({
      run: (query) => {
        started.push(query);
        return new Promise((done) => finishers.push(() => done(`rows for ${query}`)));
      },
      onAnswer: (answer) => delivered.push(answer),
      onError: () => {},
      onBusy: () => {},
    });
    runner.request("page 1");
    runner.request("page 2");
    runner.request("page 3");
    expect(started).toEqual(["page 1"]);
    finishers[0]!();
    await Promise.resolve();
    await Promise.resolve();
    expect(started).toEqual(["page 1", "page 3"]);
    finishers[1]!();
    await new Promise((done) => setTimeout(done));
    expect(delivered).toEqual(["rows for page 3"]);
  });
});
