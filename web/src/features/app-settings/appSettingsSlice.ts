import { createSlice, type PayloadAction, type WithSlice } from "@reduxjs/toolkit";
import { rootReducer } from "@/lib/store";
import { isOfficeOpenAt, type Holiday, type OfficeHoursConfig } from "./officeHoursRule";

export interface AppSettingsState {
  officeHoursConfig: OfficeHoursConfig | null;
  holidays: Holiday[];
  isAnyAgentOnline: boolean;
  isOfficeOpen: boolean;
  isChatServiceAvailable: boolean;
  isLoading: boolean;
  error: string | null;
}

export interface AppSettingsResponse {
  officeHoursConfig: OfficeHoursConfig | null;
  holidays: Holiday[];
  isAnyAgentOnline: boolean;
}

const initialState: AppSettingsState = {
  officeHoursConfig: null,
  holidays: [],
  isAnyAgentOnline: false,
  isOfficeOpen: false,
  isChatServiceAvailable: false,
  isLoading: false,
  error: null,
};

function recompute(state: AppSettingsState) {
  state.isOfficeOpen = isOfficeOpenAt(state.officeHoursConfig, state.holidays, new Date());
  state.isChatServiceAvailable = state.isOfficeOpen && state.isAnyAgentOnline;
}

const appSettingsSlice = createSlice({
  name: "appSettings",
  initialState,
  reducers: {
    fetchAppSettingsStart(state) {
      state.isLoading = true;
      state.error = null;
    },
    fetchAppSettingsSuccess(state, { payload }: PayloadAction<AppSettingsResponse>) {
      state.officeHoursConfig = payload.officeHoursConfig ?? null;
      state.holidays = payload.holidays ?? [];
      state.isAnyAgentOnline = Boolean(payload.isAnyAgentOnline);
      state.isLoading = false;
      recompute(state);
    },
    fetchAppSettingsFailure(state, { payload }: PayloadAction<string>) {
      state.isLoading = false;
      state.error = payload;
      state.isOfficeOpen = false;
      state.isChatServiceAvailable = false;
    },
    updateOfficeHoursViaWebSocket(state, { payload }: PayloadAction<OfficeHoursConfig | null>) {
      state.officeHoursConfig = payload;
      recompute(state);
    },
    updateHolidaysViaWebSocket(state, { payload }: PayloadAction<Holiday[]>) {
      state.holidays = payload;
      recompute(state);
    },
    updateIsAnyAgentOnlineViaWebSocket(state, { payload }: PayloadAction<boolean>) {
      state.isAnyAgentOnline = payload;
      recompute(state);
    },
    recalculateOfficeAndChatStatus(state) {
      recompute(state);
    },
  },
  selectors: {
    selectIsOfficeOpen: (state) => state.isOfficeOpen,
    selectIsChatServiceAvailable: (state) => state.isChatServiceAvailable,
  },
});

declare module "@/lib/store" {
  // eslint-disable-next-line @typescript-eslint/no-empty-object-type -- the slice joins the store's type here
  interface LazyLoadedSlices extends WithSlice<typeof appSettingsSlice> {}
}

const registered = appSettingsSlice.injectInto(rootReducer);

export const {
  fetchAppSettingsStart,
  fetchAppSettingsSuccess,
  fetchAppSettingsFailure,
  updateOfficeHoursViaWebSocket,
  updateHolidaysViaWebSocket,
  updateIsAnyAgentOnlineViaWebSocket,
  recalculateOfficeAndChatStatus,
} = appSettingsSlice.actions;
export const { selectIsOfficeOpen, selectIsChatServiceAvailable } = registered.selectors;
