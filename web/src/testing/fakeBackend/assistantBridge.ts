/** Where the browser tests put the assistant site; requests there are answered by the test, not by a server. */
export const FAKE_ASSISTANT_ORIGIN = "http://assistant.quorvelant.test";

/**
 * A stand-in for the assistant site's bridge page. "answering": says it is ready, completes the
 * sign-on it receives from the page's origin, then reports a route; "silent": never answers.
 * Every sign-on it receives is kept in `window.top.__signOns` of the test page's own frame.
 */
export function assistantBridgePage(mode: "answering" | "silent", routeAfterSignOn = "/c/42"): string {
  const script = `
    const parentOrigin = new URLSearchParams(location.search).get("origin");
    const received = [];
    window.addEventListener("message", (event) => {
      if (event.origin !== parentOrigin || !event.data || event.data.type !== "sso-auth") return;
      received.push(event.data);
      document.body.dataset.signOns = JSON.stringify(received);
      parent.postMessage({ type: "sso-auth-complete" }, parentOrigin);
      parent.postMessage({ type: "route:change", path: ${JSON.stringify(routeAfterSignOn)} }, parentOrigin);
    });
    if (${JSON.stringify(mode)} === "answering") parent.postMessage({ type: "bridge-ready" }, parentOrigin);
  `;
  return `<!doctype html><html><body><p>Assistant bridge</p><script>${script}</script></body></html>`;
}
