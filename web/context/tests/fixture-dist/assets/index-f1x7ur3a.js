// Fixture entry module: shows that the page loaded and reports its first paint.
const root = document.getElementById("root");
root.textContent = "Quorvelant fixture app";
const bridge = window.__QUORVELANT__;
if (bridge) {
  requestAnimationFrame(() =>
    requestAnimationFrame(() => {
      bridge.invoke("plugin:event|emit", { event: "app://first-paint", payload: performance.now() }).catch(() => {});
    }),
  );
}
