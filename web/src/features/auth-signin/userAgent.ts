/** What the app-download block needs to know of the user agent. */
export function agentKind(agent: string) {
  return {
    mobile: /android|webos|iphone|ipad|ipod|blackberry|iemobile|opera mini/i.test(agent),
    ios: /iphone|ipad|ipod/i.test(agent),
    android: /android/i.test(agent),
    mac: /mac/i.test(agent),
  };
}
