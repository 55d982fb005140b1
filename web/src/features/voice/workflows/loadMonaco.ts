import type * as Monaco from "monaco-editor";

export type MonacoApi = typeof Monaco;

interface AmdRequire {
  (modules: string[], onLoad: () => void, onError: (error: unknown) => void): void;
  config(options: { paths: Record<string, string> }): void;
}

declare global {
  interface Window {
    monaco?: MonacoApi;
  }
}

let loading: Promise<MonacoApi> | null = null;

/**
 * Loads the editor once from `base` (its "vs" folder) with the editor's own module loader.
 * Its workers come from the same folder; where the browser refuses them the editor runs them in the page.
 */
export function loadMonaco(base: string): Promise<MonacoApi> {
  if (window.monaco) return Promise.resolve(window.monaco);
  loading ??= new Promise<MonacoApi>((resolve, reject) => {
    const styles = document.createElement("link");
    styles.rel = "stylesheet";
    styles.href = `${base}/editor/editor.main.css`;
    document.head.appendChild(styles);
    const script = document.createElement("script");
    script.src = `${base}/loader.js`;
    script.onload = () => {
      const amd = (window as unknown as { require: AmdRequire }).require;
      amd.config({ paths: { vs: base } });
      amd(
        ["vs/editor/editor.main"],
        () => (window.monaco ? resolve(window.monaco) : reject(new Error("The code editor did not start"))),
        reject,
      );
    };
    script.onerror = () => reject(new Error("The code editor could not be loaded"));
    document.head.appendChild(script);
  }).catch((error: unknown) => {
    loading = null;
    throw error;
  });
  return loading;
}
