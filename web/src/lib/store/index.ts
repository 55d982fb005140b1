export { rootReducer, store, type AppDispatch, type AppStore, type LazyLoadedSlices, type RootState } from "./store";
export { useAppDispatch, useAppSelector } from "./hooks";
