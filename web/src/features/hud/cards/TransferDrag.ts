/** What a call card carries when dropped on an agent card to transfer it. */
export interface TransferCall {
  callId: string;
  callerName?: string | null;
  queueName?: string | null;
}

export const TRANSFER_DRAG_TYPE = "application/x-hud-call";
