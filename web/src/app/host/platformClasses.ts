/** Body classes that let styles tell phones and tablets from computers. */
export function platformClasses(platform: string, userAgent: string, maxTouchPoints: number): string[] {
  const classes = [`platform-${platform}`];
  if (platform !== "android" && platform !== "ios") return classes;
  classes.push("platform-mobile");
  const tablet =
    /iPad/.test(userAgent) ||
    (platform === "android" && !/mobile/i.test(userAgent)) ||
    (platform === "ios" && maxTouchPoints > 1 && !/iPhone/.test(userAgent));
  if (tablet) classes.push("platform-tablet");
  return classes;
}
