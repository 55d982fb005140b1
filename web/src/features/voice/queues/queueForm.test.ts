import { describe, expect, it } from "vitest";
import { missingRequired, newQueueForm, queueBody, queueFormErrors, queueFormFromRecord, type QueueFormValues } from "./queueForm";

const filled = (changes: Partial<QueueFormValues> = {}): QueueFormValues => ({
  ...newQueueForm(),
  name: "support",
  queue_name: "support@default",
  display_name: "Support",
  ...changes,
});

describe("queue form conversions", () => {
  it.each<[string, Partial<QueueFormValues>, string, unknown]>([
    ["empty max wait is left out", { max_wait_time: "" }, "max_wait_time", undefined],
    ["max wait as an integer", { max_wait_time: "120" }, "max_wait_time", 120],
    ["empty time base score sends text 0", { time_base_score: "" }, "time_base_score", "0"],
    ["time base score stays typed text", { time_base_score: "2.5" }, "time_base_score", "2.5"],
    ["unreadable ring delay sends 10", { ring_progressively_delay: "soon" }, "ring_progressively_delay", 10],
    ["unreadable tier wait sends 300", { tier_rule_wait_second: "" }, "tier_rule_wait_second", 300],
    ["unreadable discard sends 60", { discard_abandoned_after: "x" }, "discard_abandoned_after", 60],
    ["unreadable no-agent wait sends 90", { max_wait_time_with_no_agent: "" }, "max_wait_time_with_no_agent", 90],
    ["unreadable time reached sends 5", { max_wait_time_with_no_agent_time_reached: "" }, "max_wait_time_with_no_agent_time_reached", 5],
    ["unreadable thresholds send 0", { calls_answered_threshold: "" }, "calls_answered_threshold", 0],
    ["empty record template is left out", { record_template: "" }, "record_template", undefined],
    ["music on hold kept when typed", { moh_sound: "local_stream://moh" }, "moh_sound", "local_stream://moh"],
    ["empty description still sent", { description: "" }, "description", ""],
    ["max size as an integer", { max_size: "25" }, "max_size", 25],
  ])("%s", (_name, changes, key, expected) => {
    expect(queueBody(filled(changes), "create")[key]).toEqual(expected);
  });

  it("never sends name on update", () => {
    expect(queueBody(filled(), "create")).toHaveProperty("name", "support");
    expect(queueBody(filled(), "update")).not.toHaveProperty("name");
  });

  it("fills missing fields of a stored queue with the load defaults", () => {
    const values = queueFormFromRecord({ name: "s", queue_name: "s@d", display_name: "S", max_size: 10, priority: 3 });
    expect(values).toMatchObject({
      max_wait_time: "300",
      max_size: "10",
      priority: "3",
      time_base_score: "0",
      agent_no_answer_status: "On Break",
      tier_rule_wait_multiply_level: true,
      is_formal: false,
      description: "",
    });
  });
});

describe("queue form checks", () => {
  it.each<[Partial<QueueFormValues>, string[]]>([
    [{}, []],
    [{ max_size: "" }, ["max_size"]],
    [{ max_size: "2.5" }, ["max_size"]],
    [{ priority: "high" }, ["priority"]],
    [{ max_size: "-", priority: "" }, ["max_size", "priority"]],
  ])("%j blocks %j", (changes, fields) => {
    expect(Object.keys(queueFormErrors(filled(changes)))).toEqual(fields);
  });

  it.each<[Partial<QueueFormValues>, "create" | "update", string | null]>([
    [{ name: " " }, "create", "Name, Queue Name, and Display Name are required"],
    [{ name: " " }, "update", null],
    [{ display_name: "" }, "update", "Queue Name and Display Name are required"],
  ])("required %j on %s", (changes, mode, message) => {
    expect(missingRequired(filled(changes), mode)).toBe(message);
  });
});
