export type MonacoApi = typeof import("./monacoBundle").monaco;

let loading: Promise<MonacoApi> | null = null;

/** The code editor from its own chunk, loaded once, when the first editor is shown. */
export function loadMonaco(): Promise<MonacoApi> {
  loading ??= import("./monacoBundle")
    .then((bundle) => bundle.monaco)
    .catch((error: unknown) => {
      loading = null;
      throw error;
    });
  return loading;
}
