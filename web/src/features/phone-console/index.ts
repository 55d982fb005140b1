export { JsonEditor } from "./json-editor/JsonEditor";
export type { JsonEditorProps } from "./json-editor/JsonEditor";
