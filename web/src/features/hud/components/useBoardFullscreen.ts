import { useCallback, useEffect, useState } from "react";

/** Board full screen (the grid over the window) and, on top of it, the browser's own full screen. */
export function useBoardFullscreen() {
  const [board, setBoard] = useState(false);
  const [browser, setBrowser] = useState(() => document.fullscreenElement !== null);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "F11") {
        event.preventDefault();
        setBoard((on) => !on);
      } else if (event.key === "Escape") {
        setBoard(false);
      }
    };
    const onChange = () => {
      const on = document.fullscreenElement !== null;
      setBrowser(on);
      if (!on) setBoard(false);
    };
    window.addEventListener("keydown", onKey);
    document.addEventListener("fullscreenchange", onChange);
    return () => {
      window.removeEventListener("keydown", onKey);
      document.removeEventListener("fullscreenchange", onChange);
    };
  }, []);

  const enterBrowser = useCallback(() => {
    document.documentElement.requestFullscreen().catch((error) => console.error("Error entering fullscreen:", error));
  }, []);

  const exit = useCallback(() => {
    if (document.fullscreenElement) document.exitFullscreen().catch((error) => console.error("Error exiting fullscreen:", error));
    setBoard(false);
  }, []);

  return { board, browser, toggleBoard: () => setBoard((on) => !on), enterBrowser, exit };
}
