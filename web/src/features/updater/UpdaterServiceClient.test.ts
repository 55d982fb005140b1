import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge } from "@/testing/fakeBridge";
import { statusRequest } from "./serviceProtocol";
import { UpdaterServiceClient } from "./UpdaterServiceClient";

describe("UpdaterServiceClient.sendRequest", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.spyOn(console, "error").mockImplementation(() => undefined);
  });
  afterEach(() => vi.useRealTimers());

  it.each([
    ["Failed to connect to updater service: The system cannot find the file specified. (os error 2)", [0, 500, 1500], 1500],
    ["Timed out waiting for update service to respond", [0], 0],
    ["Empty response from service", [0], 0],
  ])("a relay failure %s is tried at %o", async (failure, expectedAt, waitAfterLast) => {
    const start = Date.now();
    const tries: number[] = [];
    installFakeBridge({
      communicate_with_updater_service: () => {
        tries.push(Date.now() - start);
        throw new Error(failure);
      },
    });
    const outcome = new UpdaterServiceClient().sendRequest(statusRequest()).catch((error: Error) => error);
    await vi.advanceTimersByTimeAsync(5000);
    const error = await outcome;
    expect(tries).toEqual(expectedAt);
    expect((error as Error).message).toBe(failure);
    expect(waitAfterLast).toBeGreaterThanOrEqual(0);
  });

  it("gives up at once on a reply that is not JSON", async () => {
    let tries = 0;
    installFakeBridge({ communicate_with_updater_service: () => (tries++, "Pong, not JSON") });
    await expect(new UpdaterServiceClient().sendRequest(statusRequest())).rejects.toThrow(/Invalid reply/);
    expect(tries).toBe(1);
  });

  it("sends the request as JSON text in the `request` argument", async () => {
    const bridge = installFakeBridge({
      communicate_with_updater_service: () => JSON.stringify({ success: true, message: "No active update process" }),
    });
    await new UpdaterServiceClient().sendRequest(statusRequest());
    expect(bridge.calls[0]).toEqual({
      cmd: "communicate_with_updater_service",
      args: { request: '{"request_type":{"GetUpdateStatus":null}}' },
    });
  });
});
