export interface FoldRegion {
  /** 0-based lines of the opening and the closing sign. */
  start: number;
  end: number;
  open: "{" | "[";
}

const OPENS_WITH_KEY = /^"(?:[^"\\]|\\.)*"\s*:\s*([{[])\s*$/;
const OPENS_ALONE = /^([{[])$/;

/** Pairs each line that opens an object or list with the line that closes it. */
export function foldRegions(text: string): FoldRegion[] {
  const stack: { line: number; open: "{" | "[" }[] = [];
  const regions: FoldRegion[] = [];
  text.split("\n").forEach((raw, line) => {
    const trimmed = raw.trim();
    const opening = OPENS_WITH_KEY.exec(trimmed) ?? OPENS_ALONE.exec(trimmed);
    if (opening) {
      stack.push({ line, open: opening[1] as "{" | "[" });
      return;
    }
    const closing = trimmed[0];
    if (closing !== "}" && closing !== "]") return;
    const top = stack.pop();
    if (top && (top.open === "{") === (closing === "}") && line - top.line > 1)
      regions.push({ start: top.line, end: line, open: top.open });
  });
  return regions.sort((a, b) => a.start - b.start);
}
