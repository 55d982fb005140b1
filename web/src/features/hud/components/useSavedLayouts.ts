import { useState } from "react";
import { readStoredLayouts, storeLayouts } from "../hudStorage";
import type { HudSavedLayout, HudWidget, LayoutSet } from "../hudTypes";

/** Named layouts kept in browser storage, and which one the board shows. */
export function useSavedLayouts() {
  const [layouts, setLayouts] = useState<HudSavedLayout[]>(readStoredLayouts);
  const [currentId, setCurrentId] = useState<string | null>(null);
  const commit = (next: HudSavedLayout[]) => {
    setLayouts(next);
    storeLayouts(next);
  };
  const now = () => new Date().toISOString();

  return {
    layouts,
    currentId,
    setCurrentId,
    findByName: (name: string) => layouts.find((layout) => layout.name.toLowerCase() === name.trim().toLowerCase()),
    save(name: string, set: LayoutSet, widgets: HudWidget[]) {
      const at = now();
      const layout: HudSavedLayout = {
        id: `layout-${Date.now()}`,
        name: name.trim(),
        layouts: structuredClone(set),
        widgets: structuredClone(widgets),
        createdAt: at,
        updatedAt: at,
      };
      commit([...layouts, layout]);
      setCurrentId(layout.id);
    },
    overwrite(id: string, set: LayoutSet, widgets: HudWidget[]) {
      commit(
        layouts.map((layout) =>
          layout.id === id ? { ...layout, layouts: structuredClone(set), widgets: structuredClone(widgets), updatedAt: now() } : layout,
        ),
      );
      setCurrentId(id);
    },
    rename(id: string, name: string) {
      commit(layouts.map((layout) => (layout.id === id ? { ...layout, name: name.trim(), updatedAt: now() } : layout)));
    },
    remove(id: string) {
      commit(layouts.filter((layout) => layout.id !== id));
      if (currentId === id) setCurrentId(null);
    },
  };
}

export type SavedLayouts = ReturnType<typeof useSavedLayouts>;
