export const LEGACY_STRATEGIES: [value: string, label: string][] = [
  ["longest-idle", "Longest Idle"],
  ["round-robin", "Round Robin"],
  ["ring-all", "Ring All"],
  ["least-recent", "Least Recent"],
  ["fewest-calls", "Fewest Calls"],
  ["random", "Random"],
];

/** "round-robin" shows as "Round Robin": the first "-" becomes a space and each word is capitalised. */
export const strategyBadgeText = (strategy: string | undefined) =>
  (strategy ?? "")
    .replace("-", " ")
    .split(" ")
    .map((word) => (word ? word[0].toUpperCase() + word.slice(1) : word))
    .join(" ");

/** A box read as whole seconds; anything else counts as 20. */
export const secondsOr20 = (text: string) => {
  const value = Number.parseInt(text, 10);
  return Number.isNaN(value) ? 20 : value;
};
