import { useEffect, useRef, useState } from "react";
import { ProfilePhotoLoader } from "./ProfilePhotoLoader";

/**
 * The photo of a presence key, asked for only once the element has come into view. A card shown again (a
 * virtual list remounts the cards it scrolls or sorts into view) takes what the loader already knows at once;
 * `known` says so, and such a photo shows without fading in again.
 */
export function useProfilePhoto(userKey: string) {
  const ref = useRef<HTMLDivElement>(null);
  const [known] = useState(() => ProfilePhotoLoader.known(userKey));
  const [visible, setVisible] = useState(known !== undefined);
  const [state, setState] = useState<{ key: string; url: string | null; loading: boolean }>({
    key: userKey,
    url: known ?? null,
    loading: false,
  });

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
    const now = ProfilePhotoLoader.known(userKey);
    if (now !== undefined) {
      setState((shown) =>
        shown.key === userKey && shown.url === now && !shown.loading ? shown : { key: userKey, url: now, loading: false },
      );
      return;
    }
    setState({ key: userKey, url: null, loading: true });
    ProfilePhotoLoader.load(userKey).then(
      (url) => live && setState({ key: userKey, url, loading: false }),
      () => live && setState({ key: userKey, url: null, loading: false }),
    );
    return () => {
      live = false;
    };
  }, [visible, userKey]);

  return { ref, url: state.key === userKey ? state.url : null, loading: state.loading, known: known !== undefined && known === state.url };
}
