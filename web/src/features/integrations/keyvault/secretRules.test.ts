import { describe, expect, it } from "vitest";
import { sortSecrets, statusLook, type VaultSecret } from "./secretRules";

const secret = (name: string, expires_on: string | null): VaultSecret => ({
  name,
  enabled: true,
  expires_on,
  expiration_status: "healthy",
});
const secrets = [secret("beta", "2026-05-01"), secret("Alpha", null), secret("gamma", "2026-03-01")];

describe("secret inventory", () => {
  it.each([
    ["name", "asc", ["Alpha", "beta", "gamma"]],
    ["expires_on", "desc", ["beta", "gamma", "Alpha"]],
    ["expires_on", "asc", ["Alpha", "gamma", "beta"]],
  ] as const)("sorts by %s %s", (key, order, names) => {
    expect(sortSecrets(secrets, key, order).map((entry) => entry.name)).toEqual(names);
  });

  it("shows unknown statuses as they come", () => {
    expect(statusLook("expiring_soon").label).toBe("Expiring Soon");
    expect(statusLook("rotating").label).toBe("rotating");
  });
});
