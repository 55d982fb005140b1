import type { NotificationRecord } from "@/features/notifications/types";

/** What the fake back end answers for sign-in, realtime and notifications; tests change it. */
export interface FeatureState {
  requestOtp: { status: number; message?: string };
  verifyOtp: { status: number; message?: string };
  notifications: NotificationRecord[];
  bodies: { path: string; body: unknown }[];
}

function initialFeatureState(): FeatureState {
  return { requestOtp: { status: 200 }, verifyOtp: { status: 200 }, notifications: [], bodies: [] };
}

export const featureBackend: FeatureState = initialFeatureState();

export function resetFeatureBackend(): void {
  Object.assign(featureBackend, initialFeatureState());
}

export function makeNotification(id: number, fields: Partial<NotificationRecord> = {}): NotificationRecord {
  return { id, title: `Notice ${id}`, message: `Message ${id}`, type: "info", priority: "normal", is_read: false, created: new Date().toISOString(), ...fields };
}
