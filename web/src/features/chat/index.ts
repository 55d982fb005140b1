export { chatStartApi, type OpenChat } from "./chatStartApi";
export { closeChatsAndStartNew } from "./closeChatsAndStartNew";
export { openChatsText } from "./openChatsText";
