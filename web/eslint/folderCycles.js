import { readdirSync, readFileSync, statSync } from "node:fs";
import { dirname, join, relative, resolve, sep } from "node:path";
import ts from "typescript";

// import-x/no-cycle sees cycles of files; this rule sees cycles of folders: two areas that import each other through
// different files are still knotted together. A folder is one level below a floor (features/tickets, lib/api);
// files lying directly in a floor belong to no folder.

const isTest = (file) => /\.test\.tsx?$/.test(file) || file.includes(`${sep}testing${sep}`);

function sourceFiles(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.tsx?$/.test(entry.name) && !entry.name.endsWith(".d.ts") && !isTest(path) ? [path] : [];
  });
}

const isDirectory = (path) => {
  try {
    return statSync(path).isDirectory();
  } catch {
    return false;
  }
};

function folderOf(src, path) {
  const parts = relative(src, path).split(sep);
  if (parts.length < 2 || parts[0] === "..") return undefined;
  if (parts.length === 2 && !isDirectory(path)) return undefined;
  return `${parts[0]}/${parts[1]}`;
}

function targetPath(src, fromFile, specifier) {
  if (specifier.startsWith("@/")) return join(src, specifier.slice(2));
  if (specifier.startsWith(".")) return resolve(dirname(fromFile), specifier);
  return undefined;
}

const specifiersOf = (text) => ts.preProcessFile(text, true, true).importedFiles.map((file) => file.fileName);

const graphs = new Map();

/** Folder → the folders its files import, read once per lint run. */
function folderGraph(src) {
  if (graphs.has(src)) return graphs.get(src);
  const graph = new Map();
  for (const file of sourceFiles(src)) {
    const from = folderOf(src, file);
    if (!from) continue;
    for (const specifier of specifiersOf(readFileSync(file, "utf8"))) {
      const target = targetPath(src, file, specifier);
      const to = target && folderOf(src, target);
      if (!to || to === from) continue;
      if (!graph.has(from)) graph.set(from, new Set());
      graph.get(from).add(to);
    }
  }
  graphs.set(src, graph);
  return graph;
}

/** A path of folders from `start` back to `goal`, if there is one. */
function pathBack(graph, start, goal) {
  const previous = new Map([[start, undefined]]);
  const queue = [start];
  while (queue.length > 0) {
    const folder = queue.shift();
    if (folder === goal) {
      const path = [];
      for (let step = folder; step !== undefined; step = previous.get(step)) path.unshift(step);
      return path;
    }
    for (const next of graph.get(folder) ?? []) {
      if (previous.has(next)) continue;
      previous.set(next, folder);
      queue.push(next);
    }
  }
  return undefined;
}

export const noFolderCycle = {
  meta: {
    type: "problem",
    docs: { description: "Forbid imports that close a cycle between folders." },
    schema: [{ type: "object", properties: { src: { type: "string" } }, required: ["src"], additionalProperties: false }],
    messages: { cycle: "This import closes a cycle of folders: {{cycle}}." },
  },
  create(context) {
    const src = context.options[0].src;
    const file = context.filename;
    const from = folderOf(src, file);
    if (!from || isTest(file)) return {};
    const check = (node, specifier) => {
      if (typeof specifier !== "string") return;
      const target = targetPath(src, file, specifier);
      const to = target && folderOf(src, target);
      if (!to || to === from) return;
      const back = pathBack(folderGraph(src), to, from);
      if (back) context.report({ node, messageId: "cycle", data: { cycle: [from, ...back].join(" → ") } });
    };
    return {
      ImportDeclaration: (node) => check(node.source, node.source.value),
      ExportNamedDeclaration: (node) => node.source && check(node.source, node.source.value),
      ExportAllDeclaration: (node) => check(node.source, node.source.value),
      ImportExpression: (node) => node.source.type === "Literal" && check(node.source, node.source.value),
    };
  },
};

export default { rules: { "no-folder-cycle": noFolderCycle } };
