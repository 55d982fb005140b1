// Built-in deployment settings (set at build time).
export const appSettingsDefaults = {
  appVersion: __APP_VERSION__,
  supportOrganisation: __SUPPORT_ORGANISATION__,
  /** The public web site whose chat widget brings in unverified guests. */
  publicSiteName: __PUBLIC_SITE_NAME__,
  supportPhone: __SUPPORT_PHONE__,
  iosStoreUrl: __IOS_STORE_URL__,
  androidStoreUrl: __ANDROID_STORE_URL__,
} as const;
