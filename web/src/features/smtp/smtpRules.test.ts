import { describe, expect, it } from "vitest";
import { DEFAULT_CONFIG } from "./smtpChoices";
import {
  cleanAllowedDomains,
  cleanListenAddresses,
  validateAllowedCompanyDomains,
  validateAllowedDomains,
  validateAllowedNetworks,
  validateListenAddresses,
  validateRemoteServer,
  validateSMTPConfig,
  wholeNumberOr,
} from "./smtpRules";

describe("cleaners", () => {
  it.each([
    [cleanListenAddresses, "  tls://1.2.3.4:465 \n\t smtp://1.2.3.4:25  ", "tls://1.2.3.4:465 smtp://1.2.3.4:25"],
    [cleanListenAddresses, "   ", ""],
    [cleanAllowedDomains, " a@b.io ,, @c.org ,", "a@b.io, @c.org"],
    [cleanAllowedDomains, "", ""],
  ])("%o cleans %j to %j", (clean, text, expected) => {
    expect(clean(text)).toBe(expected);
  });
});

describe("validateListenAddresses", () => {
  it.each([
    ["", ["Listen addresses are required"]],
    ["starttls://0.0.0.0:587 tls://0.0.0.0:465 10.0.0.1:25", []],
    [
      "tls://0.0.0.0:465 tls://0.0.0.0:99999",
      [
        "Invalid listen address at position 2: 'tls://0.0.0.0:99999'. Expected format: protocol://host:port or host:port",
        "Invalid port number at position 2: '99999'. Must be between 1 and 65535",
      ],
    ],
    [
      "https://0.0.0.0:443",
      ["Invalid listen address at position 1: 'https://0.0.0.0:443'. Expected format: protocol://host:port or host:port"],
    ],
    [
      "TLS://1.1.1.1:465 tls://1.1.1.1:465 tls://1.1.1.1:465",
      [
        "Invalid listen address at position 1: 'TLS://1.1.1.1:465'. Expected format: protocol://host:port or host:port",
        "Duplicate listen address found: 'tls://1.1.1.1:465'",
        "Duplicate listen address found: 'tls://1.1.1.1:465'",
      ],
    ],
  ])("%j", (text, errors) => {
    expect(validateListenAddresses(text)).toEqual(errors);
  });
});

describe("validateAllowedNetworks", () => {
  it.each([
    ["  ", ["Allowed networks are required"]],
    ["10.0.0.0/8 192.168.0.0/16 fd00::/8", []],
    ["10.0.0.0/8 10.0.0.0/33", ["Invalid subnet mask at position 2: '10.0.0.0/33'. IPv4 mask must be between 0 and 32"]],
    ["300.1.1.1/8", ["Invalid IP address at position 1: '300.1.1.1/8'. Each octet must be between 0 and 255"]],
    ["fd00::/129", ["Invalid subnet mask at position 1: 'fd00::/129'. IPv6 mask must be between 0 and 128"]],
    ["10.0.0.0", ["Invalid network format at position 1: '10.0.0.0'. Expected CIDR notation (e.g., 192.168.1.0/24)"]],
    ["10.0.0.0/8 10.0.0.0/8", ["Duplicate network found: '10.0.0.0/8'"]],
  ])("%j", (text, errors) => {
    expect(validateAllowedNetworks(text)).toEqual(errors);
  });
});

describe("validateAllowedDomains", () => {
  it.each([
    ["", []],
    ["*", []],
    ["*, @example.org, ops+relay@mail.example.org", []],
    ["@Example.org, @example.org", ["Duplicate domain found: '@example.org'"]],
    ["@example", ["Invalid domain pattern at position 1: '@example'. Expected format: @example.com"]],
    ["*, not an address", ["Invalid email address at position 2: 'not an address'. Expected format: user@example.com"]],
  ])("%j", (text, errors) => {
    expect(validateAllowedDomains(text)).toEqual(errors);
  });
});

describe("validateAllowedCompanyDomains", () => {
  it.each([
    ["", []],
    ["@a.io, @b.co.uk", []],
    ["@a.io, @A.io", ["Duplicate domain found: '@A.io'"]],
    ["@a.io, user@a.io", ["Invalid format at position 2: 'user@a.io'. Only domain patterns are allowed (e.g., @example.com)."]],
    ["*", ["Invalid format at position 1: '*'. Only domain patterns are allowed (e.g., @example.com)."]],
  ])("%j", (text, errors) => {
    expect(validateAllowedCompanyDomains(text)).toEqual(errors);
  });
});

describe("validateSMTPConfig", () => {
  it("passes the defaults", () => {
    expect(validateSMTPConfig(DEFAULT_CONFIG)).toEqual([]);
  });

  it("names every field under its bound", () => {
    const config = { ...DEFAULT_CONFIG, hostname: " ", max_connections: 0, max_message_size: 1023, max_recipients: 0 };
    expect(validateSMTPConfig({ ...config, read_timeout: 0, write_timeout: 0, data_timeout: 0 })).toEqual([
      "Hostname is required",
      "Max connections must be at least 1",
      "Max message size must be at least 1024 bytes",
      "Max recipients must be at least 1",
      "Read timeout must be at least 1 second",
      "Write timeout must be at least 1 second",
      "Data timeout must be at least 1 second",
    ]);
  });
});

describe("validateRemoteServer", () => {
  it.each([
    [{}, []],
    [{ name: "", hostname: "" }, ["Server name is required", "Hostname is required"]],
    [{ port: 0 }, ["Port must be between 1 and 65535"]],
    [{ port: 65535, priority: -1 }, ["Priority cannot be negative"]],
    [{ remote_sender: "no reply@example.com" }, ["Remote sender must be a valid email address"]],
    [{ remote_sender: "noreply@example.com" }, []],
    [{ remote_sender: "" }, []],
  ])("%j", (values, errors) => {
    expect(validateRemoteServer(values)).toEqual(errors);
  });
});

describe("wholeNumberOr", () => {
  it.each([
    ["250", 100, 250],
    [" 7 ", 100, 7],
    ["", 100, 100],
    ["1.5", 60, 60],
    ["abc", 300, 300],
    ["-3", 1, -3],
  ])("%j falls back to %i", (text, fallback, expected) => {
    expect(wholeNumberOr(text, fallback)).toBe(expected);
  });
});
