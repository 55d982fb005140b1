import { useEffect, useState } from "react";

export interface HostSafeAreaData {
  top?: number;
  bottom?: number;
  left?: number;
  right?: number;
  statusBarHeight?: number;
  navigationBarHeight?: number;
  hasNavigationBar?: boolean;
  isGestureNavigation?: boolean;
}

export interface SafeArea {
  top: number;
  bottom: number;
  left: number;
  right: number;
  navBarHeight: number;
  totalTopPadding: number;
  totalBottomPadding: number;
  hasNavigationBar: boolean;
  navigationBarHeight: number;
  statusBarHeight: number;
  isGestureNavigation: boolean;
}

declare global {
  interface Window {
    __androidSafeAreaInsets?: HostSafeAreaData;
  }
}

export const NAV_BAR_HEIGHT = 34;

/** Insets from the phone host's data, scaled to CSS pixels when the host sent device pixels. */
export function fromHostData(data: HostSafeAreaData, devicePixelRatio: number) {
  const statusBar = data.statusBarHeight ?? 0;
  const navigationBar = data.navigationBarHeight ?? 0;
  const divisor = (statusBar > 30 || navigationBar > 60) && devicePixelRatio > 1 ? devicePixelRatio : 1;
  return {
    top: (data.statusBarHeight || data.top || 0) / divisor,
    bottom: (data.navigationBarHeight || data.bottom || 0) / divisor,
    left: (data.left ?? 0) / divisor,
    right: (data.right ?? 0) / divisor,
    hasNavigationBar: Boolean(data.hasNavigationBar),
    navigationBarHeight: navigationBar / divisor,
    statusBarHeight: statusBar / divisor,
    isGestureNavigation: Boolean(data.isGestureNavigation),
  };
}

/** Apple devices without host data: notch sizes by screen height. */
export function appleDefaults(top: number, bottom: number, screenHeight: number) {
  const tall = screenHeight >= 812;
  return { top: top === 0 ? (tall ? 44 : 20) : top, bottom: bottom < 20 ? (tall ? 34 : 0) : bottom };
}

export function completeSafeArea(insets: ReturnType<typeof fromHostData>, titleBarHeight: number): SafeArea {
  return {
    ...insets,
    navBarHeight: NAV_BAR_HEIGHT,
    totalTopPadding: insets.top + titleBarHeight,
    totalBottomPadding: NAV_BAR_HEIGHT + insets.bottom,
  };
}

type Listener = (data: HostSafeAreaData | null) => void;

/** Keeps the latest data the phone host sent. */
class SafeAreaService {
  private data: HostSafeAreaData | null = null;
  private listeners = new Set<Listener>();
  private started = false;

  private start() {
    if (this.started) return;
    this.started = true;
    this.data = window.__androidSafeAreaInsets ?? null;
    window.addEventListener("androidSafeAreaUpdate", (event) => {
      this.data = (event as CustomEvent<HostSafeAreaData>).detail ?? null;
      this.listeners.forEach((listener) => listener(this.data));
    });
  }

  current(): HostSafeAreaData | null {
    this.start();
    return this.data;
  }

  subscribe(listener: Listener): () => void {
    this.start();
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }
}

export const safeAreaService = new SafeAreaService();

function readCssInsets() {
  const probe = document.createElement("div");
  probe.style.cssText =
    "position:fixed;visibility:hidden;padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
  document.body.appendChild(probe);
  const style = getComputedStyle(probe);
  const value = (name: string) => parseFloat(style.getPropertyValue(name)) || 0;
  const insets = { top: value("padding-top"), right: value("padding-right"), bottom: value("padding-bottom"), left: value("padding-left") };
  probe.remove();
  return insets;
}

function measure(titleBarHeight: number): SafeArea {
  const data = safeAreaService.current();
  if (data) return completeSafeArea(fromHostData(data, window.devicePixelRatio || 1), titleBarHeight);
  const css = readCssInsets();
  const apple = /iPhone|iPad|iPod/.test(navigator.userAgent) ? appleDefaults(css.top, css.bottom, window.screen.height) : css;
  return completeSafeArea(
    { ...css, ...apple, hasNavigationBar: false, navigationBarHeight: 0, statusBarHeight: 0, isGestureNavigation: false },
    titleBarHeight,
  );
}

export function useSafeArea(titleBarHeight: number): SafeArea {
  const [area, setArea] = useState(() => measure(titleBarHeight));
  useEffect(() => {
    const update = () => setArea(measure(titleBarHeight));
    update();
    const events = ["resize", "orientationchange", "safeAreaUpdate"];
    events.forEach((name) => window.addEventListener(name, update));
    const unsubscribe = safeAreaService.subscribe(update);
    return () => {
      events.forEach((name) => window.removeEventListener(name, update));
      unsubscribe();
    };
  }, [titleBarHeight]);
  return area;
}
