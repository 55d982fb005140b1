const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[1-5][0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/i;
const base36 = (length: number) => Array.from({ length }, () => Math.floor(Math.random() * 36).toString(36)).join("");

export const deviceIdKey = (platform: string) => `push_device_id_${platform}`;

/** iOS wants a UUID; elsewhere "{platform}-{9 chars}-{9 chars}". */
export function newDeviceId(platform: string): string {
  return platform === "ios" ? crypto.randomUUID() : `${platform}-${base36(9)}-${base36(9)}`;
}

/** This device's stored id, made (and stored) when missing; iOS replaces one that is not a UUID. */
export function initializeDeviceId(platform: string): string {
  try {
    const stored = localStorage.getItem(deviceIdKey(platform));
    if (stored && (platform !== "ios" || UUID.test(stored))) return stored;
    const id = newDeviceId(platform);
    localStorage.setItem(deviceIdKey(platform), id);
    return id;
  } catch {
    return newDeviceId(platform);
  }
}
