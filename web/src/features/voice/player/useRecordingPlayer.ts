import { useCallback, useEffect, useRef, useState } from "react";
import { isCancel } from "axios";
import { toast } from "sonner";

export type LoadRecording = (signal: AbortSignal) => Promise<Blob>;

export interface PlayerState {
  key: string | null;
  caption: string;
  loading: boolean;
  playing: boolean;
  elapsed: number;
  duration: number;
  volume: number;
}

/** A pause that lands while play() is starting rejects it; that is no failure. */
const interrupted = (error: unknown) => error instanceof DOMException && error.name === "AbortError";

const IDLE: Omit<PlayerState, "volume"> = { key: null, caption: "", loading: false, playing: false, elapsed: 0, duration: 0 };

/**
 * The page's one audio player. A recording is fetched as a file on its first Play and kept as an
 * object address while it is current; pause and resume reuse it. Making another recording
 * current, stopping or leaving the page cancels the fetch and releases the address.
 */
export function useRecordingPlayer(failureText = "Failed to play recording") {
  const [state, setState] = useState<PlayerState>({ ...IDLE, volume: 100 });
  const audio = useRef<HTMLAudioElement | null>(null);
  const address = useRef<string | null>(null);
  const fetching = useRef<AbortController | null>(null);
  const current = useRef<string | null>(null);
  const failRef = useRef<() => void>(() => undefined);

  const element = useCallback(() => {
    if (!audio.current) {
      const created = new Audio();
      created.ontimeupdate = () => setState((s) => ({ ...s, elapsed: created.currentTime }));
      created.ondurationchange = () => setState((s) => ({ ...s, duration: Number.isFinite(created.duration) ? created.duration : 0 }));
      created.onplay = () => setState((s) => ({ ...s, playing: true }));
      created.onpause = () => setState((s) => ({ ...s, playing: false }));
      created.onended = () => setState((s) => ({ ...s, playing: false }));
      // A file that turns out unplayable while playing fails like one that would not start.
      created.onerror = () => {
        if (address.current) failRef.current();
      };
      audio.current = created;
    }
    return audio.current;
  }, []);

  const release = useCallback(() => {
    fetching.current?.abort();
    fetching.current = null;
    const player = audio.current;
    if (player) {
      player.pause();
      player.removeAttribute("src");
      player.load();
    }
    if (address.current) URL.revokeObjectURL(address.current);
    address.current = null;
    current.current = null;
  }, []);

  const fail = useCallback(() => {
    toast.error(failureText);
    release();
    setState((s) => ({ ...s, ...IDLE }));
  }, [release, failureText]);

  /** Pauses or resumes the current recording; nothing is fetched again. */
  const togglePlayback = useCallback(async () => {
    const player = audio.current;
    if (!player || !current.current || fetching.current) return;
    if (player.paused) await player.play().catch((error: unknown) => interrupted(error) || fail());
    else player.pause();
  }, [fail]);

  useEffect(() => {
    failRef.current = fail;
  }, [fail]);

  const toggle = useCallback(
    async (key: string, load: LoadRecording, caption = "") => {
      const player = element();
      if (current.current === key) return togglePlayback();
      release();
      current.current = key;
      const controller = new AbortController();
      fetching.current = controller;
      setState((s) => ({ ...s, ...IDLE, key, caption, loading: true }));
      try {
        const blob = await load(controller.signal);
        if (controller.signal.aborted) return;
        fetching.current = null;
        address.current = URL.createObjectURL(blob);
        player.src = address.current;
        player.volume = state.volume / 100;
        setState((s) => ({ ...s, loading: false }));
        await player.play();
      } catch (error) {
        if (controller.signal.aborted || isCancel(error) || interrupted(error)) return;
        fail();
      }
    },
    [element, release, fail, togglePlayback, state.volume],
  );

  const stop = useCallback(() => {
    release();
    setState((s) => ({ ...s, ...IDLE }));
  }, [release]);

  const seek = useCallback((fraction: number) => {
    const player = audio.current;
    if (player && Number.isFinite(player.duration)) player.currentTime = fraction * player.duration;
  }, []);

  const setVolume = useCallback((volume: number) => {
    if (audio.current) audio.current.volume = volume / 100;
    setState((s) => ({ ...s, volume }));
  }, []);

  useEffect(() => release, [release]);

  return { state, toggle, togglePlayback, stop, seek, setVolume };
}

export type RecordingPlayer = ReturnType<typeof useRecordingPlayer>;
