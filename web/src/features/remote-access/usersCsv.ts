import { csvText } from "@/lib/csv";
import type { AssignedComputer, RemoteUser } from "./types";

export const USERS_CSV_HEADER = [
  "Full Name",
  "Username",
  "License Status",
  "Assigned Computers Count",
  "Assigned Computers",
  "Computer Details",
];

export interface UsersCsvRow {
  user: RemoteUser;
  computers: AssignedComputer[];
  releasedThisMonth: boolean;
}

const joinedOrNone = (parts: string[]) => (parts.length > 0 ? parts.join("; ") : "None");

/** The column names as they are, then one line per user with every value quoted. */
export function usersCsv(rows: UsersCsvRow[]): string {
  const lines = csvText(
    rows.map(({ user, computers, releasedThisMonth }) => [
      `${user.first_name} ${user.last_name}`.trim(),
      user.username,
      computers.length > 0 ? "Active License" : releasedThisMonth ? "Released Slot" : "No License",
      String(computers.length),
      joinedOrNone(computers.map((computer) => `${computer.computer_name} (${computer.is_online ? "Online" : "Offline"})`)),
      joinedOrNone(
        computers.map((computer) => `${computer.computer_name} - OS: ${computer.operating_system}, IP: ${computer.network_address}`),
      ),
    ]),
    "always",
  );
  return rows.length > 0 ? `${USERS_CSV_HEADER.join(",")}\n${lines}` : USERS_CSV_HEADER.join(",");
}

export function usersCsvFileName(now = new Date()): string {
  return `users_export_${now.toISOString().slice(0, 10)}.csv`;
}
