import { http } from "msw";
import type { CompanyAccount, DnsRecord, MailLogEntry, SmartHost, SmtpConfig } from "@/features/smtp/smtpTypes";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

const DEFAULTS: Omit<SmtpConfig, "id"> = {
  name: "default",
  hostname: "relay.local",
  listen_addresses: "starttls://0.0.0.0:587 tls://0.0.0.0:465",
  allowed_networks: "10.0.0.0/8 172.16.0.0/12 192.168.0.0/16",
  allowed_domains: "*",
  local_force_tls: false,
  max_connections: 100,
  max_message_size: 10_240_000,
  max_recipients: 100,
  read_timeout: 60,
  write_timeout: 60,
  data_timeout: 300,
  is_active: true,
};

/** The relay the fake back end holds; `config` null means nothing saved yet. */
export const smtpBackend = {
  config: null as SmtpConfig | null,
  /** When set, POST /smtp/config answers this instead of saving. */
  configAnswer: null as { status: number; body: unknown } | null,
  servers: [] as SmartHost[],
  logs: [] as MailLogEntry[],
  dkim: null as DnsRecord | null,
  /** Company email accounts by company id, their passwords, and the domains offered for new ones. */
  accounts: {} as Record<number, CompanyAccount>,
  passwords: {} as Record<number, string>,
  availableDomains: ["mail.example.net"] as string[],
  /** Replaces the answer of one account call: "create", "reset", "status", "delete", "domains", "dkim", "record", "password". */
  accountAnswers: {} as Record<string, { status: number; body: unknown }>,
};

export function makeAccount(name: string, fields: Partial<CompanyAccount> = {}): CompanyAccount {
  return {
    host: "relay.example.net",
    account_name: name,
    available_ports: [
      { port: 587, protocol: "starttls", ssl_tls: true },
      { port: 25, protocol: "smtp", ssl_tls: false },
    ],
    allowed_company_domains: null,
    allow_dkim_signing: false,
    is_active: true,
    ...fields,
  };
}

export function makeSmartHost(id: number, fields: Partial<SmartHost> = {}): SmartHost {
  return {
    id,
    name: `Relay ${id}`,
    hostname: `relay${id}.example.net`,
    port: 587,
    protocol: "starttls",
    username: `user${id}@example.net`,
    password: `secret-${id}`,
    auth_method: "plain",
    skip_verify: false,
    remote_sender: "",
    sender_pattern: "",
    priority: id,
    is_active: true,
    url: `starttls://relay${id}.example.net:587`,
    ...fields,
  };
}

export function makeMailLog(id: number, fields: Partial<MailLogEntry> = {}): MailLogEntry {
  return {
    id,
    timestamp: new Date(Date.UTC(2026, 2, 4, 9, id)).toISOString(),
    status: "delivered",
    sender: `app${id}@example.net`,
    recipients_list: [`to${id}@example.org`],
    recipients_display: `to${id}@example.org`,
    subject: `Report ${id}`,
    user_username: "relay-user",
    processing_time_ms: 250,
    processing_time_seconds: 0.25,
    message_size: 2048,
    client_ip: "10.0.0.5",
    client_hostname: null,
    remote_server_name: null,
    ...fields,
  };
}

export const smtpArea: FakeArea = {
  reset() {
    smtpBackend.config = null;
    smtpBackend.configAnswer = null;
    smtpBackend.servers = [];
    smtpBackend.logs = [];
    smtpBackend.dkim = null;
    smtpBackend.accounts = {};
    smtpBackend.passwords = {};
    smtpBackend.availableDomains = ["mail.example.net"];
    smtpBackend.accountAnswers = {};
  },
  handlers(at) {
    const serverById = (id: unknown) => smtpBackend.servers.find((server) => String(server.id) === id);
    return [
      http.get(at("/smtp/config"), () => json(smtpBackend.config ?? DEFAULTS)),
      http.post(at("/smtp/config"), async ({ request }) => {
        const body = (await noteBody("/smtp/config", request)) as SmtpConfig;
        if (smtpBackend.configAnswer) return json(smtpBackend.configAnswer.body, smtpBackend.configAnswer.status);
        smtpBackend.config = { ...body, id: smtpBackend.config?.id ?? 1 };
        return json({ success: true, message: "Configuration saved" });
      }),
      http.get(at("/smtp/dkim-dns-record"), () =>
        smtpBackend.dkim ? json({ success: true, data: smtpBackend.dkim }) : json({ success: false, message: "DKIM is not configured" }),
      ),
      http.get(at("/smtp/remote-servers"), () => json({ servers: smtpBackend.servers })),
      http.post(at("/smtp/remote-servers"), async ({ request }) => {
        const body = (await noteBody("/smtp/remote-servers", request)) as Partial<SmartHost>;
        const id = Math.max(0, ...smtpBackend.servers.map((server) => server.id)) + 1;
        smtpBackend.servers.push(makeSmartHost(id, body));
        return json({ success: true, message: "" });
      }),
      http.patch(at("/smtp/remote-servers/:id"), async ({ params, request }) => {
        const body = (await noteBody(`/smtp/remote-servers/${String(params.id)}`, request)) as Partial<SmartHost>;
        const found = serverById(params.id);
        if (!found) return json({ detail: "Not found" }, 404);
        Object.assign(found, body);
        return json({ success: true, message: "" });
      }),
      http.delete(at("/smtp/remote-servers/:id"), ({ params }) => {
        smtpBackend.servers = smtpBackend.servers.filter((server) => String(server.id) !== params.id);
        return json({ success: true, message: "" });
      }),
      ...accountHandlers(at),
      http.get(at("/smtp/mail-logs"), ({ request }) => {
        const url = new URL(request.url);
        const status = url.searchParams.get("status");
        const user = url.searchParams.get("user_username");
        const logs = smtpBackend.logs.filter((entry) => (!status || entry.status === status) && (!user || entry.user_username === user));
        const size = Number(url.searchParams.get("page_size") ?? 20);
        const page = Number(url.searchParams.get("page") ?? 1);
        return json({
          logs: logs.slice((page - 1) * size, page * size),
          total: logs.length,
          page,
          total_pages: Math.max(1, Math.ceil(logs.length / size)),
        });
      }),
    ];
  },
};

/** Answers `fallback()` unless the test replaced this call's answer. */
function answer(call: string, fallback: () => Response): Response {
  const replaced = smtpBackend.accountAnswers[call];
  return replaced ? json(replaced.body, replaced.status) : fallback();
}

function accountHandlers(at: (path: string) => string) {
  const USER = "/smtp/company-smtp-user/:id";
  const accountOf = (id: unknown) => smtpBackend.accounts[Number(id)];
  const changed = async (
    call: string,
    path: string,
    request: Request,
    id: unknown,
    apply: (account: CompanyAccount, body: Record<string, unknown>) => void,
  ) => {
    const body = (await noteBody(path, request)) as Record<string, unknown>;
    return answer(call, () => {
      const account = accountOf(id);
      if (!account) return json({ detail: "Not found" }, 404);
      apply(account, body);
      return json({ success: true, message: "" });
    });
  };
  return [
    http.get(at("/smtp/available-domains"), () => json({ domains: smtpBackend.availableDomains })),
    http.get(at(USER), ({ params }) => {
      const account = accountOf(params.id);
      return json(account ? { exists: true, account } : { exists: false });
    }),
    http.post(at(USER), async ({ params, request }) => {
      const body = (await noteBody(`/smtp/company-smtp-user/${String(params.id)}`, request)) as { username: string };
      return answer("create", () => {
        smtpBackend.accounts[Number(params.id)] = makeAccount(body.username);
        smtpBackend.passwords[Number(params.id)] = "generated-secret";
        return json({ success: true, message: "Account created" });
      });
    }),
    http.delete(at(USER), ({ params }) =>
      answer("delete", () => {
        delete smtpBackend.accounts[Number(params.id)];
        return json({ success: true, message: "" });
      }),
    ),
    http.post(at(`${USER}/reset-password`), ({ params }) =>
      answer("reset", () => {
        smtpBackend.passwords[Number(params.id)] = "reset-secret";
        return json({ success: true, message: "" });
      }),
    ),
    http.get(at(`${USER}/password`), ({ params }) =>
      answer("password", () => json({ password: smtpBackend.passwords[Number(params.id)] ?? "" })),
    ),
    http.patch(at(`${USER}/status`), ({ params, request }) =>
      changed("status", `/smtp/company-smtp-user/${String(params.id)}/status`, request, params.id, (account, body) => {
        account.is_active = Boolean(body.is_active);
      }),
    ),
    http.patch(at(`${USER}/allowed-company-domains`), ({ params, request }) =>
      changed("domains", `/smtp/company-smtp-user/${String(params.id)}/allowed-company-domains`, request, params.id, (account, body) => {
        account.allowed_company_domains = (body.allowed_company_domains as string) || null;
      }),
    ),
    http.patch(at(`${USER}/dkim-signing`), ({ params, request }) =>
      changed("dkim", `/smtp/company-smtp-user/${String(params.id)}/dkim-signing`, request, params.id, (account, body) => {
        account.allow_dkim_signing = Boolean(body.allow_dkim_signing);
      }),
    ),
    http.get(at("/smtp/company-dkim-dns-record/:id"), () =>
      answer("record", () =>
        smtpBackend.dkim ? json({ success: true, data: smtpBackend.dkim }) : json({ success: false, message: "DKIM is not configured" }),
      ),
    ),
  ];
}
