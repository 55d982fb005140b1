import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";
import { logAppVersion } from "./app/host/HostStartupEffect";
import { createAppRouter } from "./routes/router";
import "./index.css";

logAppVersion();

const container = document.getElementById("root");
if (container && container.childElementCount === 0) {
  createRoot(container).render(
    <StrictMode>
      <App router={createAppRouter()} />
    </StrictMode>,
  );
}
