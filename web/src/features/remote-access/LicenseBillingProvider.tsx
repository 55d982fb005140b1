import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";
import { usePermissions } from "@/lib/session/usePermissions";
import { REMOTE_MANAGE_PERMISSION } from "./permissions";
import { remoteAccessApi } from "./remoteAccessApi";
import { getAvailableSlotsCount, getInUseSlotCount, hasAvailableSlots } from "./seatRules";
import {
  fetchesOnMount,
  initialSeatSummaryState,
  SeatSummaryLoader,
  seatSummaryFirstLoadDone,
  type SeatSummaryState,
} from "./seatSummaryLoader";

export interface LicenseBillingValue extends SeatSummaryState {
  fetchBillingSummary: (month?: string) => Promise<void>;
  refreshBillingSummary: (month?: string, delay?: number) => void;
  getAvailableSlotsCount: () => number;
  getInUseSlotCount: () => number;
  hasAvailableSlots: () => boolean;
}

const LicenseBillingContext = createContext<LicenseBillingValue | null>(null);

function useSeatSummaryState(): { value: LicenseBillingValue; loader: SeatSummaryLoader; canManage: boolean } {
  const { hasPermission } = usePermissions();
  const canManage = hasPermission(REMOTE_MANAGE_PERMISSION);
  const [state, setState] = useState<SeatSummaryState>(initialSeatSummaryState);
  const [loader] = useState(() => new SeatSummaryLoader(remoteAccessApi.billingSummary, setState));
  const fetchBillingSummary = useCallback((month?: string) => (canManage ? loader.fetch(month) : Promise.resolve()), [canManage, loader]);
  const refreshBillingSummary = useCallback(
    (month?: string, delay?: number) => {
      if (canManage) loader.refresh(month, delay);
    },
    [canManage, loader],
  );
  const value = useMemo<LicenseBillingValue>(
    () => ({
      ...state,
      fetchBillingSummary,
      refreshBillingSummary,
      getAvailableSlotsCount: () => getAvailableSlotsCount(state.billingSummary),
      getInUseSlotCount: () => getInUseSlotCount(state.billingSummary),
      hasAvailableSlots: () => hasAvailableSlots(state.billingSummary),
    }),
    [state, fetchBillingSummary, refreshBillingSummary],
  );
  return { value, loader, canManage };
}

/** Seat billing shared by every screen; mounted once at the application root. */
export function LicenseBillingProvider({ children }: { children: ReactNode }) {
  const { value, loader, canManage } = useSeatSummaryState();
  useEffect(() => {
    if (fetchesOnMount(canManage, seatSummaryFirstLoadDone(), window.location.pathname)) void loader.fetch();
  }, [canManage, loader]);
  useEffect(() => () => loader.cancel(), [loader]);
  return <LicenseBillingContext.Provider value={value}>{children}</LicenseBillingContext.Provider>;
}

export function useLicenseBilling(): LicenseBillingValue {
  const shared = useContext(LicenseBillingContext);
  const own = useSeatSummaryState().value;
  return shared ?? own;
}
