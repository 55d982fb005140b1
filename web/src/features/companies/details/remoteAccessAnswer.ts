import type { Company } from "../api/companyTypes";

/**
 * A 2xx answer to the remote-access PATCH is a success unless its body says `success: false`;
 * an empty answer (204) counts. Answers the company to show, or null for a failure.
 */
export function companyAfterRemoteAccess(company: Company, remoteAccess: boolean, body: unknown): Company | null {
  const record = body && typeof body === "object" ? (body as Record<string, unknown>) : null;
  if (record?.success === false) return null;
  const returned = record && typeof record.id === "number" ? (record as unknown as Partial<Company>) : {};
  return { ...company, remote_access: remoteAccess, ...returned };
}
