import { describe, expect, it } from "vitest";
import { configFromForm, defaultForm, formChanged, formFromConfig } from "./configurationForm";
import { DEFAULT_CONFIG } from "./smtpChoices";

const lists = { listen_addresses: "a", allowed_networks: "b", allowed_domains: "*" };

describe("configuration form", () => {
  it("takes a saved configuration without domains as allowing all", () => {
    expect(formFromConfig({ ...DEFAULT_CONFIG, id: 4, allowed_domains: "" }).allowed_domains).toEqual(["*"]);
  });

  it("sends limits that do not read as whole numbers as their defaults", () => {
    const form = defaultForm();
    const typed = { ...form, limits: { ...form.limits, max_connections: "", max_message_size: "12.5", data_timeout: "45" } };
    expect(configFromForm(typed, lists)).toMatchObject({ max_connections: 100, max_message_size: 10_240_000, data_timeout: 45 });
  });

  it.each([
    ["nothing", {}, false],
    ["the name", { name: "relay" }, true],
    ["a limit", { limits: { ...defaultForm().limits, read_timeout: "61" } }, true],
    ["list order", { allowed_networks: ["172.16.0.0/12", "10.0.0.0/8", "192.168.0.0/16"] }, true],
    ["the active switch", { is_active: false }, true],
  ])("counts %s as a change: %s", (_what, change, changed) => {
    const saved = defaultForm();
    expect(formChanged({ ...saved, ...change }, saved)).toBe(changed);
  });

  it("never counts as changed before a saved copy exists", () => {
    expect(formChanged({ ...defaultForm(), name: "x" }, null)).toBe(false);
  });
});
