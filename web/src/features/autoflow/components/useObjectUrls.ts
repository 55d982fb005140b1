import { useCallback, useEffect, useRef } from "react";

/** Object addresses made for local files; each is released when replaced or removed, the rest when the owner unmounts. */
export function useObjectUrls() {
  const made = useRef(new Set<string>());
  const create = useCallback((file: Blob) => {
    const url = URL.createObjectURL(file);
    made.current.add(url);
    return url;
  }, []);
  const release = useCallback((url: string | undefined) => {
    if (url && made.current.delete(url)) URL.revokeObjectURL(url);
  }, []);
  useEffect(() => {
    const urls = made.current;
    return () => {
      urls.forEach((url) => URL.revokeObjectURL(url));
      urls.clear();
    };
  }, []);
  return { create, release };
}
