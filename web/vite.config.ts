import { defineConfig, type Plugin } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { fileURLToPath, URL } from "node:url";

// Deployment settings baked in at build time; window._env_ overrides them at run time.
const setting = (name: string, fallback: string) => JSON.stringify(process.env[name] ?? fallback);

// The built pages run scripts and workers of their own origin only: in the desktop host they hold the
// native bridge. Workers may also start from blob addresses, which only the page's own scripts can make
// (the update-check timer is one). Not in the dev server, whose inline refresh preamble this would refuse.
const CONTENT_SECURITY_POLICY = "script-src 'self'; worker-src 'self' blob:";
const contentSecurityPolicy = (): Plugin => ({
  name: "content-security-policy",
  apply: "build",
  transformIndexHtml: () => [
    { tag: "meta", attrs: { "http-equiv": "Content-Security-Policy", content: CONTENT_SECURITY_POLICY }, injectTo: "head-prepend" },
  ],
});

export default defineConfig({
  plugins: [react(), tailwindcss(), contentSecurityPolicy()],
  resolve: { alias: { "@": fileURLToPath(new URL("./src", import.meta.url)) } },
  define: {
    __DEFAULT_API_URL__: setting("QUORVELANT_API_URL", "https://api.jexahelpdesk.com"),
    __DEFAULT_AI_URL__: setting("QUORVELANT_AI_URL", "https://ai.jexahelpdesk.com"),
    __DEFAULT_PSA_URL__: setting("QUORVELANT_PSA_URL", "https://psa.jexahelpdesk.com"),
    __SUPPORT_ORGANISATION__: setting("QUORVELANT_SUPPORT_ORG", "Jexa Support"),
    __PUBLIC_SITE_NAME__: setting("QUORVELANT_PUBLIC_SITE_NAME", "jexahelpdesk.com"),
    __SUPPORT_PHONE__: setting("QUORVELANT_SUPPORT_PHONE", "+1 800 555 0100"),
    __IOS_STORE_URL__: setting("QUORVELANT_IOS_STORE_URL", "https://apps.apple.com/app/jexa-helpdesk"),
    __ANDROID_STORE_URL__: setting("QUORVELANT_ANDROID_STORE_URL", "https://play.google.com/store/apps/details?id=com.jexa.quorvelant"),
    __MAKER_SITE_URL__: setting("QUORVELANT_MAKER_SITE_URL", "https://jexahelpdesk.com"),
    __APP_VERSION__: JSON.stringify(process.env.npm_package_version ?? "0.3.17"),
  },
  server: { port: 5173, strictPort: true },
  build: { outDir: "dist", assetsDir: "assets", sourcemap: false, chunkSizeWarningLimit: 600 },
});
