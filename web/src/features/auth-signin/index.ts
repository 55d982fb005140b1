export { DeepLinkProcessor } from "./DeepLinkProcessor";
export { GlobalDeepLinkHandler } from "./GlobalDeepLinkHandler";
export { GuestVerificationPage } from "./GuestVerificationPage";
export { MicrosoftCallbackPage } from "./MicrosoftCallbackPage";
export { MicrosoftLoginDialog } from "./MicrosoftLoginDialog";
export { RegisterPage } from "./RegisterPage";
export { SignInPage } from "./SignInPage";
