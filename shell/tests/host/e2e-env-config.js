// The test program's back-end address: the end-to-end test stores its loopback fake back end's
// address in localStorage and reloads, so parallel runs need no fixed port.
window._env_ = { VITE_API_URL: localStorage.getItem("e2e_api_url") || "" };
