import { makeNote, makeTicket, ticketsBackend } from "@/testing/fakeBackend/tickets";
import { DEMO_STAFF } from "./demoPeople";

const minutesAgo = (minutes: number) => new Date(Date.now() - minutes * 60_000).toISOString();

/** Summary, status, priority, contact, technician, and the conversation oldest first (author, text). */
const TICKETS: [string, string, string, string, number, [string, string][]][] = [
  [
    "VPN drops every few minutes since the router swap",
    "In Progress",
    "Critical",
    "Priya Raman",
    0,
    [
      ["Priya Raman", "Since Monday the VPN disconnects every 5–10 minutes for the whole warehouse team."],
      ["Maya Chen", "Thanks Priya. I can see the new router renegotiating the tunnel. Can you tell me when it started exactly?"],
      ["Priya Raman", "Right after the router was replaced on Monday morning."],
    ],
  ],
  [
    "New starter needs a laptop and accounts by Friday",
    "New",
    "Standard",
    "Tom Becker",
    1,
    [["Tom Becker", "Jonas starts in logistics on Friday: laptop, e-mail, and access to the route planner please."]],
  ],
  [
    "Label printer in dispatch prints blank labels",
    "In Progress",
    "Standard",
    "Sofia Alvarez",
    2,
    [
      ["Sofia Alvarez", "The Zebra printer at dispatch feeds labels but prints nothing on them."],
      ["Lena Novak", "Could you check whether the ribbon is in? If it is, I'll connect remotely and recalibrate it."],
    ],
  ],
  [
    "Shared mailbox for invoices stopped syncing",
    "New",
    "Critical",
    "Ken Watanabe",
    0,
    [["Ken Watanabe", "invoices@ hasn't received anything since 8:00. Suppliers say their mail went through."]],
  ],
  [
    "Request: second monitor for the planning desk",
    "New",
    "Standard",
    "Priya Raman",
    1,
    [["Priya Raman", 'Could the planning desk get a second 27" screen?']],
  ],
  [
    "Outlook asks for the password again and again",
    "Closed",
    "Standard",
    "Tom Becker",
    2,
    [
      ["Tom Becker", "Outlook keeps prompting me for my password."],
      ["Lena Novak", "I've reset your sign-in tokens; it should stay quiet now. Closing — reply if it comes back."],
    ],
  ],
];

/** Tickets with their conversations, most recently updated first. */
export function seedDemoTickets(): void {
  ticketsBackend.tickets = TICKETS.map(([summary, status, priority, contact, tech, conversation], index) => {
    const id = 48213 + index;
    const technician = DEMO_STAFF[tech]!;
    ticketsBackend.notes[String(id)] = conversation
      .map(([author, text], step) =>
        makeNote(id * 10 + step, minutesAgo(40 * (index + 1) - step * 7), {
          text,
          created_by_name: author,
          created_by: author === contact ? `${contact.split(" ")[0]!.toLowerCase()}@northwind.test` : technician.email,
        }),
      )
      .reverse();
    return makeTicket(id, {
      summary,
      status,
      closed_flag: status === "Closed",
      priority: { name: priority },
      contact_name: contact,
      initial_description: conversation[0]![1],
      resources_detail: [{ identifier: technician.email.split("@")[0]!, name: technician.name }],
      entered_date_utc: minutesAgo(60 * 24 * (index + 1)),
      last_updated_utc: minutesAgo(40 * (index + 1) - (conversation.length - 1) * 7),
    });
  });
}
