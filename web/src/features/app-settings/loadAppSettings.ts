import type { AppDispatch } from "@/lib/store";
import { messageOf } from "@/lib/api/conventions";
import { appSettingsApi } from "./appSettingsApi";
import { fetchAppSettingsFailure, fetchAppSettingsStart, fetchAppSettingsSuccess } from "./appSettingsSlice";

export async function loadAppSettings(dispatch: AppDispatch): Promise<void> {
  dispatch(fetchAppSettingsStart());
  try {
    dispatch(fetchAppSettingsSuccess(await appSettingsApi.get()));
  } catch (error) {
    console.error("Failed to load application settings:", error);
    dispatch(fetchAppSettingsFailure(messageOf(error, "Failed to load application settings")));
  }
}
