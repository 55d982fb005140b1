// Records the voice back end answers with; only the fields the screens read are typed.

export interface PhoneSystemVersion {
  use_new_phone_system: boolean;
  updated_by?: string | null;
  modified?: string | null;
}

export interface RecordingConfig {
  enabled?: boolean;
  error?: string | null;
}
