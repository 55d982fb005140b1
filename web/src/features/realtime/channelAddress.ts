import { apiUrl } from "@/lib/api/apiUrl";
import { readEnv, resolveWsUrl } from "@/lib/env";

/**
 * The realtime channel's address. A setting already written as ws:// or wss:// is taken as it is;
 * an http(s) setting, or the API root with :8000 turned into :9001, gets the websocket scheme and "/ws/".
 */
export function channelAddress(apiRoot: string, wsSetting: string | undefined): string {
  if (wsSetting && /^wss?:\/\//i.test(wsSetting)) return wsSetting;
  const base = wsSetting ?? apiRoot.replace(":8000", ":9001");
  if (base.startsWith("https://")) return `wss://${base.slice("https://".length)}/ws/`;
  return `ws://${base.replace(/^http:\/\//, "")}/ws/`;
}

export function configuredChannelAddress(): string {
  const raw = readEnv("VITE_WS_URL");
  return channelAddress(apiUrl, raw && /^wss?:\/\//i.test(raw) ? raw : resolveWsUrl());
}

export function connectionUrl(address: string, uuid: string, token: string): string {
  return `${address}?uuid=${encodeURIComponent(uuid)}&token=${encodeURIComponent(token)}`;
}
