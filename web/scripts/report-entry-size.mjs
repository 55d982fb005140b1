// Prints the gzipped size of the entry chunk (the script index.html loads) and its stylesheet.
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { join } from "node:path";

const dist = join(import.meta.dirname, "..", "dist");
const html = readFileSync(join(dist, "index.html"), "utf8");
const entry = /<script type="module"[^>]*src="([^"]+)"/.exec(html)?.[1];
const styles = [...html.matchAll(/<link rel="stylesheet"[^>]*href="([^"]+)"/g)].map((match) => match[1]);
if (!entry) {
  console.error("No entry module found in dist/index.html");
  process.exit(1);
}
const gz = (path) => gzipSync(readFileSync(join(dist, path))).length;
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
console.log(`entry chunk ${entry}: ${kib(gz(entry))} gzipped`);
for (const style of styles) console.log(`entry stylesheet ${style}: ${kib(gz(style))} gzipped`);
