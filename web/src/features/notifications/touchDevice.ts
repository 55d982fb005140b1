/** Phones and tablets get swipe rows; the host marks them on the body. */
export const isTouchPlatform = () => document.body.classList.contains("platform-mobile");
