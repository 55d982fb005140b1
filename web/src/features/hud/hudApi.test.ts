import { beforeEach, describe, expect, it, vi } from "vitest";

const sent = vi.hoisted(() => ({ paths: [] as string[] }));
vi.mock("@/lib/api/apiClient", () => ({
  default: {
    get: (path: string) => {
      sent.paths.push(path);
      return Promise.resolve({ status: 200, data: new Blob() });
    },
  },
}));

import { hudApi, teamsIdQuery } from "./hudApi";

beforeEach(() => {
  sent.paths = [];
});

describe("presence keys in query strings", () => {
  it.each([
    ["plain", "plain"],
    ["a+b@x.example", "a%2Bb%40x.example"],
    ["eve&user_id=boss", "eve%26user_id%3Dboss"],
    ["x#frag", "x%23frag"],
  ])("%s stays one value", async (key, encoded) => {
    await hudApi.getProfilePhoto(key, new AbortController().signal);
    expect(sent.paths).toEqual([`/profile-photo?user_id=${encoded}`]);
    expect(new URLSearchParams(sent.paths[0]!.split("?")[1]).get("user_id")).toBe(key);
    expect(new URLSearchParams(teamsIdQuery(key)).get("teams_id")).toBe(key);
  });
});
