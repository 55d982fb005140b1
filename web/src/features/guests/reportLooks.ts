export type Tone = "red" | "yellow" | "green" | "blue";

const TONE_CLASSES: Record<Tone, string> = {
  red: "border-red-300 bg-red-50 text-red-900 dark:bg-red-950 dark:text-red-100",
  yellow: "border-yellow-300 bg-yellow-50 text-yellow-900 dark:bg-yellow-950 dark:text-yellow-100",
  green: "border-green-300 bg-green-50 text-green-900 dark:bg-green-950 dark:text-green-100",
  blue: "border-blue-300 bg-blue-50 text-blue-900 dark:bg-blue-950 dark:text-blue-100",
};

export const toneClasses = (tone: Tone) => TONE_CLASSES[tone];

/** An interpretation's colour by its severity. */
const SEVERITY_TONES: Record<string, Tone> = { error: "red", warning: "yellow", success: "green" };
const RECOMMENDATION_TONES: Record<string, Tone> = { error: "red", warning: "yellow" };

export function severityTone(severity: string): Tone {
  return SEVERITY_TONES[severity] ?? "blue";
}

/** A recommendation's colour by its type; there is no green one. */
export function recommendationTone(type: string): Tone {
  return RECOMMENDATION_TONES[type] ?? "blue";
}

export const restrictionText = (restricted: boolean) => (restricted ? "Restricted" : "Allowed");
