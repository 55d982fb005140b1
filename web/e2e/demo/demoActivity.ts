import type { CallDetailGroup } from "@/features/voice";
import { chatBackend, makeChat, makeMessage } from "@/testing/fakeBackend/chat";
import { hudBackend, makePresence } from "@/testing/fakeBackend/hud";
import { makeSurveyResponse, makeSurveyTemplate, surveysBackend } from "@/testing/fakeBackend/surveys";
import { makePtoRequest, timeOffBackend } from "@/testing/fakeBackend/timeOff";
import { voiceBackend } from "@/testing/fakeBackend/voice";
import { DEMO_CLIENTS, DEMO_COMPANY, DEMO_STAFF } from "./demoPeople";

const minutesAgo = (minutes: number) => new Date(Date.now() - minutes * 60_000).toISOString();
const daysFromNow = (days: number, hour: number) => {
  const day = new Date();
  day.setUTCDate(day.getUTCDate() + days);
  day.setUTCHours(hour, 0, 0, 0);
  return day.toISOString();
};

const QUEUES = [
  { id: 1, name: "Support" },
  { id: 2, name: "Billing" },
];

export function demoClient(name: string, uuid: string) {
  return { name, email: `${name.split(" ")[0]!.toLowerCase()}@northwind.test`, uuid, type: "user", company: DEMO_COMPANY };
}

/** Two chats waiting in the queues and one the staff member is in. */
function seedChats(): void {
  const [priya, tom, sofia] = DEMO_CLIENTS;
  chatBackend.chats = [
    makeChat(701, {
      client: demoClient(priya!, "client-1"),
      queue: QUEUES[0],
      created: minutesAgo(3),
      timestamp: minutesAgo(3),
      unread_count: 1,
    }),
    makeChat(702, {
      client: demoClient(tom!, "client-2"),
      queue: QUEUES[1],
      created: minutesAgo(1),
      timestamp: minutesAgo(1),
      unread_count: 1,
    }),
    makeChat(703, {
      client: demoClient(sofia!, "client-3"),
      queue: QUEUES[0],
      is_answered: true,
      member: { uuid: "demo-admin", name: "Avery Stone", email: "avery@jexa-demo.test" },
      created: minutesAgo(12),
      timestamp: minutesAgo(4),
    }),
  ];
  const client = (id: number) => chatBackend.chats.find((chat) => chat.id === id)!.client!;
  const avery = { uuid: "demo-admin", name: "Avery Stone", email: "avery@jexa-demo.test" };
  chatBackend.messages = {
    701: [makeMessage(7011, "Hi, the VPN dropped again for the whole warehouse. Any news?", client(701), new Date(minutesAgo(3)))],
    702: [makeMessage(7021, "Hello, our last invoice lists 14 licences but we only have 12 users.", client(702), new Date(minutesAgo(1)))],
    703: [
      makeMessage(7031, "The dispatch printer is printing blank labels again.", client(703), new Date(minutesAgo(12))),
      makeMessage(7032, "I'm on it, Sofia. Is the ribbon loaded?", avery, new Date(minutesAgo(10))),
      makeMessage(7033, "Yes, a new roll this morning.", client(703), new Date(minutesAgo(4))),
    ],
  };
}

function callGroup(id: number, caller: string, agent: number, fields: Partial<CallDetailGroup>): CallDetailGroup {
  return {
    call_group_id: `demo-${id}`,
    primary_cdr_id: `demo-cdr-${id}`,
    group_start_time: minutesAgo(35 * id),
    caller_name: caller,
    caller_number: `+3110555${String(1000 + id * 37).slice(0, 4)}`,
    last_agent: DEMO_STAFF[agent]!.email,
    last_queue_name: "Support",
    disposition: "answered",
    total_duration_seconds: 180 + id * 47,
    wait_seconds: 8 + id * 3,
    answered_time: minutesAgo(35 * id - 0.3),
    call_recordings: [],
    ...fields,
  };
}

/** Calls in the call history, and the wallboard: agents, a caller waiting, a chat waiting. */
function seedVoice(): void {
  const [priya, tom, sofia, ken] = DEMO_CLIENTS;
  voiceBackend.groups = [
    callGroup(1, priya!, 0, {}),
    callGroup(2, ken!, 1, { last_queue_name: "Billing" }),
    callGroup(3, "Unknown caller", 2, { disposition: "abandoned", total_duration_seconds: 0, answered_time: null }),
    callGroup(4, tom!, 0, { is_callback: true }),
    callGroup(5, sofia!, 2, {}),
  ];
  hudBackend.presence = {
    [DEMO_STAFF[0]!.email]: makePresence(DEMO_STAFF[0]!.name, "Busy", {
      activity: "InACall",
      current_call: { call_id: "demo-live-1", caller_name: ken!, caller_number: "+31105551234" },
      signed_in_queues: ["Support"],
    }),
    [DEMO_STAFF[1]!.email]: makePresence(DEMO_STAFF[1]!.name, "Available", { signed_in_queues: ["Support", "Billing"] }),
    [DEMO_STAFF[2]!.email]: makePresence(DEMO_STAFF[2]!.name, "Away", { activity: "Away" }),
    "avery@jexa-demo.test": makePresence("Avery Stone", "Available", { signed_in_queues: ["Support"] }),
  };
  hudBackend.calls = [{ call_id: "demo-wait-1", queue_id: 1, queue_name: "Support", caller_name: sofia!, entry_time: minutesAgo(1.5) }];
  hudBackend.chats = [{ chat_id: 702, queue_id: 2, queue_name: "Billing", client_name: tom!, entry_time: minutesAgo(1) }];
}

/** Time-off requests: one waiting for approval, one approved, one the staff member made. */
function seedTimeOff(): void {
  timeOffBackend.requests = [
    makePtoRequest(1, {
      user_name: DEMO_STAFF[1]!.name,
      user_uuid: "member-2",
      reason: "Family wedding",
      start_date_time: daysFromNow(9, 8),
      end_date_time: daysFromNow(11, 17),
    }),
    makePtoRequest(2, {
      user_name: DEMO_STAFF[2]!.name,
      user_uuid: "member-3",
      status: "approved",
      type: "Sick",
      reason: "Dentist",
      start_date_time: daysFromNow(2, 13),
      end_date_time: daysFromNow(2, 17),
    }),
    makePtoRequest(3, {
      user_name: "Avery Stone",
      user_uuid: "demo-admin",
      reason: "Long weekend",
      start_date_time: daysFromNow(16, 8),
      end_date_time: daysFromNow(16, 17),
    }),
  ];
  const waiting = timeOffBackend.requests[0]!;
  timeOffBackend.pending = [
    {
      id: waiting.id,
      employee_name: waiting.user_name,
      employee_email: DEMO_STAFF[1]!.email,
      type: waiting.type,
      start_date_time: waiting.start_date_time,
      end_date_time: waiting.end_date_time,
      total_days: 3,
      consecutive_days: 3,
      reason: waiting.reason,
      created: minutesAgo(60 * 5),
    },
  ];
  timeOffBackend.approver.approvable_employee_ids = ["member-2", "member-3"];
  timeOffBackend.canApprove = ["1"];
}

/** A satisfaction survey after closed tickets, with a few answers. */
function seedSurvey(): void {
  surveysBackend.categories = [{ id: 1, name: "Service", is_active: true, created: "2026-01-03T10:00:00Z" }];
  surveysBackend.templates = [
    makeSurveyTemplate(1, {
      name: "After your ticket",
      slug: "after-your-ticket",
      questions: [
        {
          id: 1,
          type: "scale_5",
          text: "Was the problem solved?",
          category: "1",
          category_name: "Service",
          display_order: 0,
          options: ["Strongly Agree", "Agree", "Neutral", "Disagree", "Strongly Disagree"],
        },
        { id: 2, type: "free_text", text: "Anything we could do better?", category: "1", category_name: "Service", display_order: 1 },
      ],
    }),
  ];
  surveysBackend.responses = DEMO_CLIENTS.map((name, index) =>
    makeSurveyResponse(index + 1, {
      survey_name: "After your ticket",
      first_name: name.split(" ")[0]!,
      last_name: name.split(" ")[1]!,
      email: `${name.split(" ")[0]!.toLowerCase()}@northwind.test`,
      company_name: DEMO_COMPANY,
      overall_score: [5, 4, 5, 3][index]!,
      submitted_at: minutesAgo(60 * 24 * (index + 2)),
    }),
  );
}

export function seedDemoActivity(): void {
  seedChats();
  seedVoice();
  seedTimeOff();
  seedSurvey();
}
