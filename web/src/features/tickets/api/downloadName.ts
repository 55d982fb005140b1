/**
 * The file name a Content-Disposition header asks for: `filename*` (RFC 5987) when present,
 * else `filename` up to the next ";" without its quotes; null without either.
 */
export function downloadName(disposition: string | null | undefined): string | null {
  if (!disposition) return null;
  const extended = /filename\*\s*=\s*([^;]+)/i.exec(disposition);
  if (extended) {
    const value = extended[1]!.trim().replace(/^"|"$/g, "");
    const encoded = value.replace(/^[^']*'[^']*'/, "");
    try {
      const name = decodeURIComponent(encoded);
      if (name) return name;
    } catch {
      // fall through to the plain name
    }
  }
  const plain = /(?:^|;)\s*filename\s*=\s*([^;]*)/i.exec(disposition);
  const name = plain?.[1]?.trim().replace(/"/g, "");
  return name ? name : null;
}
