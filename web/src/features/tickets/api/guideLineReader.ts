import { safeParse } from "zod/v4/core";
import { guideEventReply } from "./ticketReplies";
import type { TicketGuideEvent } from "./ticketTypes";

/**
 * Reads the guide's "data: " lines from text chunks. A line split across chunks waits for
 * its end; "[DONE]" ends the stream even with lines behind it.
 */
export class GuideLineReader {
  private tail = "";
  done = false;

  push(chunk: string): TicketGuideEvent[] {
    if (this.done) return [];
    const lines = (this.tail + chunk).split("\n");
    this.tail = lines.pop() ?? "";
    return this.read(lines);
  }

  /** The body ended: a last line without a line feed still counts. */
  finish(): TicketGuideEvent[] {
    const rest = this.tail;
    this.tail = "";
    const events = this.done || rest === "" ? [] : this.read([rest]);
    this.done = true;
    return events;
  }

  private read(lines: string[]): TicketGuideEvent[] {
    const events: TicketGuideEvent[] = [];
    for (const raw of lines) {
      const line = raw.replace(/\r$/, "");
      if (!line.startsWith("data: ")) continue;
      const payload = line.slice("data: ".length).trim();
      if (payload === "[DONE]") {
        this.done = true;
        break;
      }
      let value: unknown;
      try {
        value = JSON.parse(payload);
      } catch (error) {
        console.error("Error parsing JSON:", error);
        continue;
      }
      const event = safeParse(guideEventReply, value);
      if (event.success) events.push(event.data);
      else console.error("POST /support/guide: an event of the wrong shape was skipped:", payload.slice(0, 200));
    }
    return events;
  }
}
