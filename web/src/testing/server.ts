import { setupServer } from "msw/node";
import { fakeBackendHandlers, recordRequest } from "./fakeBackend/handlers";

export const server = setupServer(...fakeBackendHandlers());
server.events.on("request:start", ({ request }) => recordRequest(request));
