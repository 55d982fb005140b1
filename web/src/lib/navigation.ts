// Full page loads, kept in one place so tests can watch them.
export const pageNavigation = {
  load(url: string): void {
    window.location.assign(url);
  },
  reload(): void {
    window.location.reload();
  },
};

export function currentPathAndSearch(): string {
  return window.location.pathname + window.location.search;
}

/** "/login?redirect=<current path and query>", as a full page load. */
export function goToSignIn(): void {
  pageNavigation.load(`/login?redirect=${encodeURIComponent(currentPathAndSearch())}`);
}
