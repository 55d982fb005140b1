export interface JsonCheck {
  valid: boolean;
  formatted: boolean;
  error?: string;
  /** 1-based line the parser's message points at. */
  errorLine?: number;
}

const POSITION_WORDS = ["position", "at position", "character", "column", "index", "offset"];

const lineOfCharacter = (text: string, index: number) => text.slice(0, index).split("\n").length;

function lastLineWhere(text: string, holds: (line: string) => boolean): number | undefined {
  const lines = text.split("\n");
  for (let i = lines.length - 1; i >= 0; i--) {
    if (lines[i].trim() !== "" && holds(lines[i])) return i + 1;
  }
  return undefined;
}

/** The line a JSON parser's message points at, tried in a fixed order of message forms. */
export function errorLineOf(message: string, text: string): number | undefined {
  for (const word of POSITION_WORDS) {
    const found = new RegExp(`${word} (\\d+)`, "i").exec(message);
    if (found) return lineOfCharacter(text, Number(found[1]));
  }
  const token = /Unexpected token (.+?) in JSON/.exec(message);
  if (token) return lastLineWhere(text, (line) => line.includes(token[1]));
  if (/[Uu]nterminated string/.test(message)) return lastLineWhere(text, (line) => (line.match(/"/g)?.length ?? 0) % 2 === 1);
  return undefined;
}

export const formatJson = (text: string) => JSON.stringify(JSON.parse(text), null, 2);

/** Blank text is valid and formatted; parsed text is formatted when it equals its two-space form. */
export function checkJson(text: string): JsonCheck {
  if (text.trim() === "") return { valid: true, formatted: true };
  try {
    const parsed: unknown = JSON.parse(text);
    return { valid: true, formatted: JSON.stringify(parsed, null, 2) === text };
  } catch (error) {
    const message = error instanceof Error ? error.message : "";
    return {
      valid: false,
      formatted: false,
      error: message || "Invalid JSON",
      errorLine: message ? errorLineOf(message, text) : undefined,
    };
  }
}
