/// <reference types="vite/client" />

declare const __DEFAULT_API_URL__: string;
declare const __DEFAULT_AI_URL__: string;
declare const __DEFAULT_PSA_URL__: string;
declare const __SUPPORT_ORGANISATION__: string;
declare const __PUBLIC_SITE_NAME__: string;
declare const __SUPPORT_PHONE__: string;
declare const __IOS_STORE_URL__: string;
declare const __ANDROID_STORE_URL__: string;
declare const __MAKER_SITE_URL__: string;
declare const __APP_VERSION__: string;
