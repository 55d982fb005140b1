import { useEffect, useRef, useState } from "react";
import { ProfilePhotoLoader } from "./ProfilePhotoLoader";

/** The photo of a presence key, asked for only once the element has come into view. */
export function useProfilePhoto(userKey: string) {
  const ref = useRef<HTMLDivElement>(null);
  const [visible, setVisible] = useState(false);
  const [state, setState] = useState<{ key: string; url: string | null; loading: boolean }>({ key: userKey, url: null, loading: false });

  useEffect(() => {
    const element = ref.current;
    if (!element || visible) return;
    const observer = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) {
          setVisible(true);
          observer.disconnect();
        }
      },
      { rootMargin: "50px", threshold: 0.1 },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [visible]);

  useEffect(() => {
    if (!visible) return;
    let live = true;
    setState({ key: userKey, url: null, loading: true });
    ProfilePhotoLoader.load(userKey).then(
      (url) => live && setState({ key: userKey, url, loading: false }),
      () => live && setState({ key: userKey, url: null, loading: false }),
    );
    return () => {
      live = false;
    };
  }, [visible, userKey]);

  return { ref, url: state.key === userKey ? state.url : null, loading: state.loading };
}
