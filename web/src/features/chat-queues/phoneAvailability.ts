import type { ReactNode } from "react";

/** The phone-queue part of the availability menu; a user whose status fails to load is no phone agent. */
export interface PhoneAvailability {
  loading: boolean;
  isAgent: boolean;
  agentId?: string;
  presence?: string;
  /** Phone queues the agent is in. */
  activeCount: number;
  /** The menu rows of the agent's phone queues. */
  queueRows: ReactNode;
  /** Signs out of every phone queue; answers whether it went without a failure. */
  signOutAll: () => Promise<boolean>;
}
