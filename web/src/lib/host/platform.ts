import { getRawBridge } from "./rawBridge";
import { invoke } from "./invoke";

export type OsPlatform = "windows" | "linux" | "macos" | "android" | "ios" | (string & {});

/** Operating-system platform text of the host ("linux", "windows", ...). */
export async function osPlatform(): Promise<OsPlatform> {
  const known = getRawBridge()?.platform;
  if (known) return known;
  return invoke<string>("plugin:os|platform");
}

export const DESKTOP_PLATFORMS: readonly string[] = ["windows", "macos", "linux"];
