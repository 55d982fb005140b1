import { describe, expect, it } from "vitest";
import { channelAddress } from "./channelAddress";

describe("channelAddress", () => {
  it.each([
    ["http://localhost:8000", undefined, "ws://localhost:9001/ws/"],
    ["https://api.example.com", undefined, "wss://api.example.com/ws/"],
    ["https://api.example.com:8000", undefined, "wss://api.example.com:9001/ws/"],
    ["https://api.example.com", "https://rt.example.com", "wss://rt.example.com/ws/"],
    ["https://api.example.com", "http://rt.example.com:7000", "ws://rt.example.com:7000/ws/"],
    ["https://api.example.com", "wss://rt.example.com/live/", "wss://rt.example.com/live/"],
    ["https://api.example.com", "ws://127.0.0.1:9001/ws/", "ws://127.0.0.1:9001/ws/"],
  ])("API root %s with setting %s gives %s", (apiRoot, setting, expected) => {
    expect(channelAddress(apiRoot, setting)).toBe(expected);
  });
});
