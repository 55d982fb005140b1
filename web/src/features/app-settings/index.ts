export {
  selectIsChatServiceAvailable,
  selectIsOfficeOpen,
  recalculateOfficeAndChatStatus,
  updateHolidaysViaWebSocket,
  updateIsAnyAgentOnlineViaWebSocket,
  updateOfficeHoursViaWebSocket,
} from "./appSettingsSlice";
export { loadAppSettings } from "./loadAppSettings";
