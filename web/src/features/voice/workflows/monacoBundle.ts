// The code editor and its workers, bundled with the app: this module is its own lazy chunk.
import * as monaco from "monaco-editor/editor/editor.api";
// The editor's contributions (find, folding, formatting, suggestions) and the JSON language.
import "monaco-editor/internal/common/workers";
import "monaco-editor/languages/features/json/register";
import EditorWorker from "monaco-editor/editor/editor.worker?worker";
import JsonWorker from "monaco-editor/language/json/json.worker?worker";

// Workers come from the app's own files, never from a blob or another origin.
self.MonacoEnvironment = {
  getWorker: (_moduleId: string, label: string) => (label === "json" ? new JsonWorker() : new EditorWorker()),
};

export { monaco };
