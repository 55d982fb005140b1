import { describe, expect, it } from "vitest";
import type { AudioFileRecord } from "./audioTypes";
import { audioListPage, sipStreamUrl, sizeText } from "./audioList";

const file = (id: number, fields: Partial<AudioFileRecord>): AudioFileRecord => ({
  id,
  name: `f${id}`,
  original_filename: `f${id}.wav`,
  ...fields,
});

const files = [
  file(1, { name: "intro_music", file_size: 300, created: "2026-03-02T10:00:00" }),
  file(2, { name: "queue", original_filename: "Intro-Queue.wav", file_size: 100, created: "2026-03-01T10:00:00" }),
  file(3, { name: "hold", file_size: undefined, created: "2026-03-03T10:00:00" }),
  file(4, { name: "Beep", file_size: 200, created: undefined }),
];
const ids = (answer: { items: AudioFileRecord[] }) => answer.items.map((entry) => entry.id);

describe("audioListPage", () => {
  it.each<[string, Parameters<typeof audioListPage>[1], (number | string)[]]>([
    ["search matches name or original name ignoring case", { search: "INTRO", page: 1, pageSize: 20 }, [1, 2]],
    ["newest first by default, undated entries first once reversed", { page: 1, pageSize: 20 }, [4, 3, 1, 2]],
    ["numbers ascending, missing values last", { sortBy: "file_size", sortOrder: "asc", page: 1, pageSize: 20 }, [2, 4, 1, 3]],
    ["texts by locale", { sortBy: "name", sortOrder: "asc", page: 1, pageSize: 20 }, [4, 3, 1, 2]],
    ["second page", { sortBy: "name", sortOrder: "asc", page: 2, pageSize: 3 }, [2]],
    ["created on a day", { createdOn: "2026-03-02", page: 1, pageSize: 20 }, [1]],
  ])("%s", (_name, query, expected) => {
    expect(ids(audioListPage(files, query))).toEqual(expected);
  });

  it("counts what the search left and rounds the pages up", () => {
    expect(audioListPage(files, { search: "intro", page: 1, pageSize: 1 })).toMatchObject({ total: 2, page: 1, total_pages: 2 });
  });
});

describe("sizeText", () => {
  it.each<[number | undefined, string]>([
    [undefined, "N/A"],
    [0, "0 B"],
    [1023, "1023 B"],
    [1536, "1.50 KB"],
    [1024 * 1024, "1.00 MB"],
    [3 * 1048576 + 524288, "3.50 MB"],
  ])("%s bytes", (bytes, text) => expect(sizeText(bytes)).toBe(text));
});

describe("sipStreamUrl", () => {
  it.each([
    ["https://sip.example", "https://sip.example/sip_client/audio/stream/7-hold-music-v2.wav"],
    ["", "https://api.example/sip_client/audio/stream/7-hold-music-v2.wav"],
  ])("base %j", (base, address) => {
    expect(sipStreamUrl(base, "https://api.example", file(7, { original_filename: "hold_music_v2.wav" }))).toBe(address);
  });
});
