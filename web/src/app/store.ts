import { configureStore } from "@reduxjs/toolkit";
import { bindSessionStore } from "@/lib/session/sessionStore";
import { authReducer } from "@/lib/session/authSlice";
import { appSettingsReducer } from "@/features/app-settings/appSettingsSlice";
import { sessionListener } from "@/lib/session/sessionListener";

export function createAppStore() {
  return configureStore({
    reducer: { auth: authReducer, appSettings: appSettingsReducer },
    middleware: (getDefault) => getDefault().prepend(sessionListener.middleware),
    devTools: false,
  });
}

export const store = createAppStore();
bindSessionStore(store);

export type AppStore = typeof store;
export type RootState = ReturnType<AppStore["getState"]>;
export type AppDispatch = AppStore["dispatch"];
