export { ChatPopupAuthProvider } from "./ChatPopupAuthProvider";
export { accountApi, type ProfileChanges } from "./accountApi";
export { cachedPhoneKey, endLocalSession, signOut } from "./signOut";
