// The fake back end for the desktop program's end-to-end tests (shell/tests/host), as a process:
// prints "ORIGIN <url>" once it listens, then one "REQUEST <json>" line per back-end call it
// answers, and serves until its standard input closes.
//
//   node serveDesktopBackend.mjs [--demo ENV_CONFIG]
//
// --demo serves `make run`'s demo (tools/run-desktop.sh) and writes the /env-config.js that
// points the desktop program at it to ENV_CONFIG before printing the origin.
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { runnerImport } from "vite";

const web = fileURLToPath(new URL("..", import.meta.url));
const load = async (file) =>
  (
    await runnerImport(fileURLToPath(new URL(file, import.meta.url)), {
      root: web,
      configFile: false,
      logLevel: "error",
      resolve: { alias: { "@": `${web}src` } },
    })
  ).module;
const demoAt = process.argv.indexOf("--demo");
const envConfig = demoAt === -1 ? null : process.argv[demoAt + 1];
if (demoAt !== -1 && !envConfig) throw new Error("--demo needs the file to write /env-config.js to");
const desktopBackend = await load("./desktopBackend.ts");
const backend = await desktopBackend.startDesktopFakeBackend({ demo: envConfig !== null });
if (envConfig) writeFileSync(envConfig, desktopBackend.demoEnvConfig(backend.origin));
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
