import { configureStore } from "@reduxjs/toolkit";
import { authReducer } from "@/features/auth/authSlice";
import { appSettingsReducer } from "@/features/app-settings/appSettingsSlice";
import { sessionListener } from "./sessionListener";

export function createAppStore() {
  return configureStore({
    reducer: { auth: authReducer, appSettings: appSettingsReducer },
    middleware: (getDefault) => getDefault().prepend(sessionListener.middleware),
    devTools: false,
  });
}

export const store = createAppStore();

export type AppStore = typeof store;
export type RootState = ReturnType<AppStore["getState"]>;
export type AppDispatch = AppStore["dispatch"];
