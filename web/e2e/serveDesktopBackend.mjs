// The fake back end for the desktop program's end-to-end tests (shell/tests/host), as a process:
// prints "ORIGIN <url>" once it listens, then one "REQUEST <json>" line per back-end call it
// answers, and serves until its standard input closes.
import { fileURLToPath } from "node:url";
import { runnerImport } from "vite";

const web = fileURLToPath(new URL("..", import.meta.url));
const { module } = await runnerImport(fileURLToPath(new URL("./desktopBackend.ts", import.meta.url)), {
  root: web,
  configFile: false,
  logLevel: "error",
  resolve: { alias: { "@": `${web}src` } },
});
const backend = await module.startDesktopFakeBackend();
console.log(`ORIGIN ${backend.origin}`);

let printed = 0;
const timer = setInterval(() => {
  for (; printed < backend.requests.length; printed += 1) {
    const { method, path, headers } = backend.requests[printed];
    console.log(`REQUEST ${JSON.stringify({ method, path, bearer: (headers.authorization ?? "").startsWith("Bearer ") })}`);
  }
}, 50);

process.stdin.resume();
process.stdin.on("end", async () => {
  clearInterval(timer);
  await backend.close();
  process.exit(0);
});
