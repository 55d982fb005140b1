const valid = (value: string | null | undefined) => {
  if (!value) return null;
  const date = new Date(value);
  return Number.isNaN(date.getTime()) ? null : date;
};

export const localDate = (value: string | null | undefined) => valid(value)?.toLocaleDateString() ?? "";
export const localTime = (value: string | null | undefined) => valid(value)?.toLocaleTimeString() ?? "";
export const localDateTime = (value: string | null | undefined) => valid(value)?.toLocaleString() ?? "";

/** Local date over local time, for table cells. */
export function DateOverTime({ value, below }: { value: string | null | undefined; below?: string }) {
  return (
    <div className="leading-tight">
      <div>{localDate(value)}</div>
      <div className="text-xs text-muted-foreground">{below ?? localTime(value)}</div>
    </div>
  );
}
