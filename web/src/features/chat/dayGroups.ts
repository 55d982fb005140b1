import { startOfDay } from "date-fns";
import type { ChatMessage } from "./chatTypes";

export interface DayGroup {
  day: Date;
  messages: ChatMessage[];
}

/** Messages grouped by the calendar day of their time, in order. */
export function dayGroups(messages: ChatMessage[]): DayGroup[] {
  const groups: DayGroup[] = [];
  for (const message of messages) {
    const day = startOfDay(message.timestamp);
    const last = groups[groups.length - 1];
    if (last && last.day.getTime() === day.getTime()) last.messages.push(message);
    else groups.push({ day, messages: [message] });
  }
  return groups;
}
