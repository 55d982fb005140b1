export { EditUserDialog, type EditUserDialogProps } from "./EditUserDialog";
export type { EditableClient } from "./types";
