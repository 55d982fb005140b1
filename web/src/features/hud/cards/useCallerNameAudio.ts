import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { hudApi } from "../hudApi";

/** The caller-name recording of one card: fetched on demand, reused, cancelled and released with the card. */
export function useCallerNameAudio(audioId: string | null | undefined) {
  const audio = useRef<HTMLAudioElement | null>(null);
  const fetched = useRef<{ id: string; url: string } | null>(null);
  const inFlight = useRef<AbortController | null>(null);
  const [fetching, setFetching] = useState(false);
  const [shown, setShown] = useState(false);
  const [playing, setPlaying] = useState(false);
  const [position, setPosition] = useState({ current: 0, duration: 0 });

  useEffect(
    () => () => {
      inFlight.current?.abort();
      if (fetched.current) URL.revokeObjectURL(fetched.current.url);
      fetched.current = null;
      if (audio.current) {
        audio.current.pause();
        audio.current.removeAttribute("src");
        audio.current.load();
      }
      audio.current = null;
    },
    [audioId],
  );

  const element = useCallback(() => {
    if (!audio.current) {
      const created = new Audio();
      created.ontimeupdate = () => setPosition({ current: created.currentTime, duration: created.duration || 0 });
      created.onloadedmetadata = created.ontimeupdate;
      created.onplay = () => setPlaying(true);
      created.onpause = () => setPlaying(false);
      created.onended = () => setPlaying(false);
      audio.current = created;
    }
    return audio.current;
  }, []);

  const play = async () => {
    if (!audioId) return;
    const player = element();
    if (fetched.current?.id !== audioId) {
      inFlight.current?.abort();
      const controller = new AbortController();
      inFlight.current = controller;
      setFetching(true);
      try {
        const blob = await hudApi.getCallerNameAudio(audioId, controller.signal);
        if (fetched.current) URL.revokeObjectURL(fetched.current.url);
        fetched.current = { id: audioId, url: URL.createObjectURL(blob) };
        player.src = fetched.current.url;
      } catch {
        // A fetch cancelled by a newer one, or by the card going away, stays silent.
        if (!controller.signal.aborted) toast.error("Failed to play recording");
        return;
      } finally {
        setFetching(false);
      }
    }
    setShown(true);
    player.play().catch(() => toast.error("Failed to play recording"));
  };

  return {
    fetching,
    shown,
    playing,
    position,
    play,
    toggle: () => (audio.current?.paused ? void audio.current.play() : audio.current?.pause()),
    seek: (fraction: number) => {
      if (audio.current && position.duration) audio.current.currentTime = fraction * position.duration;
    },
    stop: () => {
      audio.current?.pause();
      if (audio.current) audio.current.currentTime = 0;
      setShown(false);
    },
  };
}
