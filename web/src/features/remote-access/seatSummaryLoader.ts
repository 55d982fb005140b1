import { buildLicenses } from "./seatRules";
import type { BillingSummary, LicenseRecord } from "./types";

export interface SeatSummaryState {
  billingSummary: BillingSummary | null;
  licenses: LicenseRecord[];
  loading: boolean;
  error: string | null;
}

export const DEFAULT_REFRESH_DELAY_MS = 300;
const RECENT_FETCH_MS = 500;
const AFTER_RECENT_FETCH_MS = 750;

export const initialSeatSummaryState: SeatSummaryState = { billingSummary: null, licenses: [], loading: false, error: null };

// Set by the first accepted answer anywhere in the app; the provider fetches on mount only before it.
let firstLoadDone = false;
export const seatSummaryFirstLoadDone = () => firstLoadDone;
/** The provider fetches when it mounts only for a manager, before any first load, on a seat page. */
export function fetchesOnMount(canManage: boolean, firstLoad: boolean, path: string): boolean {
  return canManage && !firstLoad && (path.includes("/remote") || path.includes("/billing"));
}

/** Loads the seat summary; an answer overtaken by a later fetch is dropped. */
export class SeatSummaryLoader {
  private state: SeatSummaryState = initialSeatSummaryState;
  private latest = 0;
  private lastStartedAt: number | null = null;
  private pending: ReturnType<typeof setTimeout> | null = null;

  constructor(
    private readonly load: (month?: string) => Promise<BillingSummary>,
    private readonly onChange: (state: SeatSummaryState) => void,
    private readonly now: () => number = Date.now,
  ) {}

  async fetch(month?: string): Promise<void> {
    const stamp = ++this.latest;
    this.lastStartedAt = this.now();
    this.update({ loading: true });
    try {
      const summary = await this.load(month);
      if (stamp !== this.latest) return;
      firstLoadDone = true;
      this.update({
        billingSummary: { ...summary, _lastRefreshed: this.now() },
        licenses: summary.slots ? buildLicenses(summary.slots) : this.state.licenses,
        error: null,
        loading: false,
      });
    } catch (error) {
      console.error("Error fetching billing summary:", error);
      if (stamp === this.latest) this.update({ error: "Failed to fetch billing summary", loading: false });
    }
  }

  refresh(month?: string, delay = DEFAULT_REFRESH_DELAY_MS): void {
    this.cancel();
    const recent = this.lastStartedAt !== null && this.now() - this.lastStartedAt < RECENT_FETCH_MS;
    this.pending = setTimeout(
      () => {
        this.pending = null;
        void this.fetch(month);
      },
      recent ? Math.max(delay, AFTER_RECENT_FETCH_MS) : delay,
    );
  }

  cancel(): void {
    if (this.pending) clearTimeout(this.pending);
    this.pending = null;
  }

  private update(changes: Partial<SeatSummaryState>): void {
    this.state = { ...this.state, ...changes };
    this.onChange(this.state);
  }
}
