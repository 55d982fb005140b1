import { combineSlices, configureStore } from "@reduxjs/toolkit";
import { authReducer } from "@/lib/session/authSlice";
import { bindSessionStore } from "@/lib/session/sessionStore";
import { sessionListener } from "@/lib/session/sessionListener";

/**
 * Slices that features add from their own modules (`slice.injectInto(rootReducer)`), so the store knows no feature.
 * Each such module declares its slice here with `declare module "@/lib/store"`.
 */
// eslint-disable-next-line @typescript-eslint/no-empty-object-type -- filled by module augmentation
export interface LazyLoadedSlices {}

export const rootReducer = combineSlices({ auth: authReducer }).withLazyLoadedSlices<LazyLoadedSlices>();

export const store = configureStore({
  reducer: rootReducer,
  middleware: (getDefault) => getDefault().prepend(sessionListener.middleware),
  devTools: false,
});
bindSessionStore(store);

export type AppStore = typeof store;
export type RootState = ReturnType<typeof rootReducer>;
export type AppDispatch = AppStore["dispatch"];
