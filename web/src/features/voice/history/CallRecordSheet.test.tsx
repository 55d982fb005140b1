import { render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { CallDetailRecord } from "./historyTypes";
import { CallRecordSheet } from "./CallRecordSheet";

const record = (recording_url: string | null): CallDetailRecord => ({ id: 1, call_uuid: "u-1", recording_url });

describe("CallRecordSheet recording link", () => {
  it.each<[string | null, boolean]>([
    ["https://rec.example/u-1.wav", true],
    ["javascript:alert(document.cookie)", false],
    [null, false],
  ])("%s", (address, linked) => {
    render(<CallRecordSheet record={record(address)} onClose={() => undefined} />);
    const link = screen.queryByRole("link", { name: "Listen to Recording" });
    expect(link !== null).toBe(linked);
    if (link) expect(link.getAttribute("rel")).toBe("noopener noreferrer");
  });
});
