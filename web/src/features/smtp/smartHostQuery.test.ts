import { describe, expect, it } from "vitest";
import { NEW_SMART_HOST } from "./smtpChoices";
import { pageSmartHosts } from "./smartHostQuery";
import type { SmartHost } from "./smtpTypes";
import type { TableQuery } from "@/components/data/tableTypes";

const host = (id: number, fields: Partial<SmartHost>): SmartHost => ({
  ...NEW_SMART_HOST,
  id,
  name: `Host ${id}`,
  hostname: `h${id}.example.net`,
  ...fields,
});
const servers = [
  host(1, { name: "beta", priority: 5, protocol: "smtps" }),
  host(2, { name: "Alpha", priority: 10, is_active: false }),
  host(3, { name: "gamma", priority: 1, hostname: "relay.example.org" }),
];
const names = (query: Partial<TableQuery>) => pageSmartHosts(servers, query).items.map((server) => server.name);

describe("pageSmartHosts", () => {
  it.each<[Partial<TableQuery>, string[]]>([
    [{ sort_by: "priority", sort_order: "desc" }, ["Alpha", "beta", "gamma"]],
    [{ sort_by: "name", sort_order: "asc" }, ["Alpha", "beta", "gamma"]],
    [{ sort_by: "name", sort_order: "desc" }, ["gamma", "beta", "Alpha"]],
    [{ name: "AL" }, ["Alpha"]],
    [{ hostname: "ORG" }, ["gamma"]],
    [{ protocol: "smtps" }, ["beta"]],
    [{ is_active: "false" }, ["Alpha"]],
    [{ is_active: "" }, ["beta", "Alpha", "gamma"]],
  ])("%j", (query, expected) => {
    expect(names(query)).toEqual(expected);
  });

  it("pages the result", () => {
    expect(pageSmartHosts(servers, { page: 2, page_size: 2, sort_by: "name", sort_order: "asc" })).toEqual({
      items: [servers[2]],
      total: 3,
      total_pages: 2,
    });
  });
});
