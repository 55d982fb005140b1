/** A list page, or an empty one after logging the failure. */
export async function softPage<T>(load: () => Promise<{ items: T[]; total: number; total_pages: number }>, logText: string) {
  try {
    return await load();
  } catch (error) {
    console.error(logText, error);
    return { items: [] as T[], total: 0, total_pages: 0 };
  }
}
