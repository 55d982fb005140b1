import { readdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import js from "@eslint/js";
import { defineConfig } from "eslint/config";
import globals from "globals";
import reactHooks from "eslint-plugin-react-hooks";
import { importX } from "eslint-plugin-import-x";
import { createTypeScriptImportResolver } from "eslint-import-resolver-typescript";
import tseslint from "typescript-eslint";
import folderCycles from "./eslint/folderCycles.js";

// Floors, top to bottom: routes -> app -> features -> components -> lib. An import never points up,
// and a feature reaches another feature only through its index.ts. Imports across floors use `@/`;
// relative imports stay inside their own floor (inside their own area for a feature).

const SOURCE = "**/*.{js,mjs,ts,tsx}";
const TESTS = ["**/*.test.{ts,tsx}", "src/testing/**", "e2e/**"];
// Files nested deeper than this share one bucket whose relative-climb check is only approximate.
const MAX_DEPTH = 6;

const features = readdirSync(new URL("./src/features", import.meta.url), { withFileTypes: true })
  .filter((entry) => entry.isDirectory())
  .map((entry) => entry.name);

const above = (folders, why) => ({ group: folders.flatMap((folder) => [`@/${folder}`, `@/${folder}/**`]), message: why });

const FLOOR_RULES = {
  lib: [above(["app", "features", "components", "routes"], "lib/ is the lowest floor: it imports nothing above it.")],
  app: [
    above(["routes"], "app/ sits below routes/."),
    {
      group: ["@/features/*/**"],
      message: "app/ reaches a feature through its front door; a page module that must stay a lazy chunk says so where it is imported.",
    },
  ],
  components: [above(["app", "features", "routes"], "components/ knows no feature and nothing of app/ or routes/.")],
};

const featureRules = (area) => [
  above(["routes", "app"], "A feature imports nothing of app/ or routes/; the store is @/lib/store."),
  {
    group: ["@/features/*/**", `!@/features/${area}/**`],
    message: "Another area is reached only through its front door: import from @/features/<area>.",
  },
];

/** One config object per folder depth, so a relative import cannot climb out of `root`. */
function floorConfigs(root, patterns) {
  return Array.from({ length: MAX_DEPTH + 1 }, (_, depth) => ({
    files: [`${root}/${"*/".repeat(depth)}${depth === MAX_DEPTH ? "**/" : ""}*.{ts,tsx}`],
    ignores: TESTS,
    rules: {
      "no-restricted-imports": [
        "error",
        {
          patterns: [
            ...patterns,
            {
              regex: `^(\\.\\./){${depth + 1},}`,
              message: `Relative imports stay inside ${root}/; reach other folders through @/.`,
            },
          ],
        },
      ],
    },
  }));
}

export default defineConfig(
  { ignores: ["dist/", "node_modules/", "context/", "public/"] },
  js.configs.recommended,
  tseslint.configs.recommended,
  {
    files: [SOURCE],
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    plugins: { "react-hooks": reactHooks },
    rules: {
      // Hook order and stale closures in effects are faults, not style.
      "react-hooks/rules-of-hooks": "error",
      "react-hooks/exhaustive-deps": "error",
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_", ignoreRestSiblings: true }],
    },
  },
  {
    // Files that import each other, and folders that do so through different files, cannot be read one at a time.
    files: ["src/**/*.{ts,tsx}"],
    ignores: TESTS,
    plugins: { "import-x": importX, folders: folderCycles },
    settings: {
      ...importX.flatConfigs.typescript.settings,
      "import-x/resolver-next": [createTypeScriptImportResolver({ project: "tsconfig.json" })],
    },
    rules: {
      "import-x/no-cycle": ["error", { ignoreExternal: true }],
      "folders/no-folder-cycle": ["error", { src: fileURLToPath(new URL("./src", import.meta.url)) }],
    },
  },
  // e2e/ drives Chromium from Node; its `use...` helpers are not React hooks.
  { files: ["e2e/**"], rules: { "react-hooks/rules-of-hooks": "off" } },
  {
    // no-restricted-imports does not see import(); below app/ a lazy import loads only the folder's own modules.
    files: ["src/lib/**", "src/components/**", "src/features/**"],
    ignores: TESTS,
    rules: {
      "no-restricted-syntax": [
        "error",
        { selector: "ImportExpression > Literal[value=/^@\\//]", message: "Below app/, import() loads only relative modules." },
      ],
    },
  },
  ...floorConfigs("src/lib", FLOOR_RULES.lib),
  ...floorConfigs("src/app", FLOOR_RULES.app),
  ...floorConfigs("src/components", FLOOR_RULES.components),
  ...features.flatMap((area) => floorConfigs(`src/features/${area}`, featureRules(area))),
);
