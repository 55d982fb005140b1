/** The texts that set one configuration page apart from the others. */
export interface ConfigFormTexts {
  cardTitle: string;
  cardDescription?: string;
  urlKey: string;
  urlLabel: string;
  urlPlaceholder: string;
  urlRequired: string;
  secretKey: string;
  secretLabel: string;
  secretPlaceholder: string;
  secretRequired: string;
  loadLog: string;
  loadFailure: string;
  saveSuccess: string;
  saveFailure: string;
  saveError: string;
  saveLog: string;
  deleteWarning: string;
  deleteSuccess: string;
  deleteFailure: string;
  deleteError: string;
  deleteLog: string;
  /** IT Glue shows its fixed text for a refused delete; the others prefer the reply's `error`. */
  deleteFailureFromReply: boolean;
  /** IT Glue hides the load banner while busy; the others cover the form with an overlay. */
  overlayWhileBusy: boolean;
}

const named = (product: string, log: string) => ({
  loadLog: `Error loading ${log} config:`,
  loadFailure: `Failed to load ${log} configuration. Please check your settings or try again.`,
  saveSuccess: `${log} configuration saved successfully!`,
  saveFailure: `Failed to save ${log} configuration`,
  saveError: `Error updating ${log} configuration`,
  saveLog: `Error updating ${log} config:`,
  deleteSuccess: `${log} configuration deleted successfully!`,
  deleteFailure: `Failed to delete ${log} configuration`,
  deleteError: `Error deleting ${log} configuration`,
  deleteLog: `Error deleting ${log} config:`,
  cardTitle: `${product} Configuration`,
});

const apiUrlField = (product: string) => ({
  urlKey: "api_url",
  urlLabel: "API URL",
  urlPlaceholder: `Enter your ${product} API URL`,
  urlRequired: "API URL is required",
  secretKey: "api_key",
  secretLabel: "API Key",
  secretPlaceholder: "Enter your API key",
  secretRequired: "API Key is required",
});

export const IT_GLUE_TEXTS: ConfigFormTexts = {
  ...named("IT Glue", "ITGlue"),
  ...apiUrlField("IT Glue"),
  deleteWarning:
    "This action will delete all ITGlue configuration settings and cannot be undone. All integration features will be disabled until reconfigured.",
  deleteFailureFromReply: false,
  overlayWhileBusy: false,
};

export const TIMEZEST_TEXTS: ConfigFormTexts = {
  ...named("TimeZest", "TimeZest"),
  ...apiUrlField("TimeZest"),
  deleteWarning:
    "This action will delete all TimeZest configuration settings and cannot be undone. All integration features will be disabled until reconfigured.",
  deleteFailureFromReply: true,
  overlayWhileBusy: true,
};

export const OPENWEBUI_TEXTS: ConfigFormTexts = {
  ...named("OpenWebUI", "OpenWebUI"),
  cardDescription: "Audit events (sign-ins, SLA breaches, ...) are delivered to OpenWebUI's trigger endpoint so recipes can react to them.",
  urlKey: "base_url",
  urlLabel: "Base URL",
  urlPlaceholder: "https://openwebui.example.com/api/v1/automations",
  urlRequired: "Base URL is required",
  secretKey: "trigger_token",
  secretLabel: "Trigger Token",
  secretPlaceholder: "Enter your trigger token",
  secretRequired: "Trigger Token is required",
  deleteWarning:
    "This action will delete the OpenWebUI configuration and disable event delivery. Audit events will still be recorded internally.",
  deleteFailureFromReply: true,
  overlayWhileBusy: true,
};

export const VALID_URL = /^https?:\/\/.+/;
