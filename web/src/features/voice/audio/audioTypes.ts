// Records the voice back end answers with; only the fields the screens read are typed.

export interface AudioFileRecord {
  id: number | string;
  name?: string | null;
  original_filename?: string | null;
  file_size?: number | null;
  content_type?: string | null;
  created?: string | null;
}
