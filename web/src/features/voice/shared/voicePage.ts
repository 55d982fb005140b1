// Records the voice back end answers with; only the fields the screens read are typed.

export interface VoicePage<T> {
  items: T[];
  total: number;
  page: number;
  total_pages: number;
}
