import { createContext, useCallback, useContext, useEffect, useState, type ReactNode } from "react";
import { storageKeys } from "@/lib/storageKeys";

export type ThemePreference = "light" | "dark" | "system";
export type ResolvedTheme = "light" | "dark";

interface ThemeContextValue {
  theme: ThemePreference;
  resolvedTheme: ResolvedTheme;
  setTheme: (theme: ThemePreference) => void;
}

const ThemeContext = createContext<ThemeContextValue>({ theme: "system", resolvedTheme: "light", setTheme: () => undefined });

const systemDark = () => typeof window.matchMedia === "function" && window.matchMedia("(prefers-color-scheme: dark)").matches;

function readPreference(): ThemePreference {
  const saved = localStorage.getItem(storageKeys.themePreference);
  return saved === "light" || saved === "dark" || saved === "system" ? saved : "system";
}

/** Applies the theme as a class on the root element, without transitions while it switches. */
export function ThemeProvider({ children }: { children: ReactNode }) {
  const [theme, setThemeState] = useState<ThemePreference>(readPreference);
  const [prefersDark, setPrefersDark] = useState(systemDark);
  const resolvedTheme: ResolvedTheme = theme === "system" ? (prefersDark ? "dark" : "light") : theme;

  useEffect(() => {
    if (typeof window.matchMedia !== "function") return;
    const query = window.matchMedia("(prefers-color-scheme: dark)");
    const onChange = () => setPrefersDark(query.matches);
    query.addEventListener("change", onChange);
    return () => query.removeEventListener("change", onChange);
  }, []);

  useEffect(() => {
    const root = document.documentElement;
    root.classList.add("disable-transitions");
    root.classList.remove("light", "dark");
    root.classList.add(resolvedTheme);
    const timer = setTimeout(() => root.classList.remove("disable-transitions"), 0);
    return () => clearTimeout(timer);
  }, [resolvedTheme]);

  const setTheme = useCallback((next: ThemePreference) => {
    localStorage.setItem(storageKeys.themePreference, next);
    setThemeState(next);
  }, []);

  return <ThemeContext.Provider value={{ theme, resolvedTheme, setTheme }}>{children}</ThemeContext.Provider>;
}

export const useTheme = () => useContext(ThemeContext);
export const useResolvedTheme = () => useContext(ThemeContext).resolvedTheme;
