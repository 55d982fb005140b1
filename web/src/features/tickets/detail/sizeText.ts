const UNITS = ["Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"];

/** "0 Bytes", "1.5 KB", "2 MB": at most two decimals, trailing zeros dropped. */
export function sizeText(size: number): string {
  if (!size) return "0 Bytes";
  const index = Math.min(Math.floor(Math.log(size) / Math.log(1024)), UNITS.length - 1);
  return `${parseFloat((size / 1024 ** index).toFixed(2))} ${UNITS[index]}`;
}
