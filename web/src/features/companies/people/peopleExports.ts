import { displayName, roleBadge, shownAddress } from "./peopleRules";
import type { ActiveUser, CompanyUser } from "./peopleTypes";
import { fileNamePart } from "./csvFile";

export const usersCsvName = (company: string | null | undefined) => `${fileNamePart(company)}_users.csv`;
export const licensedUsersCsvName = (company: string | null | undefined, today: Date) =>
  `${fileNamePart(company)}_licensed_users_${today.toISOString().slice(0, 10)}.csv`;

export const usersCsvRows = (users: CompanyUser[]) => [
  ["Name", "Email", "Role"],
  ...users.map((user) => [displayName(user), shownAddress(user), roleBadge(user.role)]),
];

export function licensedUsersCsvRows(users: ActiveUser[]) {
  return [
    ["Full Name", "Username", "License Status", "Assigned Computers Count", "Assigned Computers", "Computer Details"],
    ...users.map((user) => {
      const devices = user.assigned_devices ?? [];
      const joined = (parts: string[]) => (parts.length > 0 ? parts.join("; ") : "None");
      return [
        displayName(user),
        user.username || user.email || "",
        "Active License",
        devices.length,
        joined(devices.map((device) => `${device.computer_name} (${device.is_online ? "Online" : "Offline"})`)),
        joined(
          devices.map((device) => `${device.computer_name} - OS: ${device.operating_system ?? ""}, IP: ${device.network_address ?? ""}`),
        ),
      ];
    }),
  ];
}
