import { resolveApiUrl } from "@/lib/env";

/** Back-end root; every REST path is relative to apiUrl + "/api". */
export const apiUrl = resolveApiUrl();
