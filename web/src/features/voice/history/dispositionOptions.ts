export const DISPOSITION_OPTIONS = [
  { value: "answered", label: "Answered" },
  { value: "abandoned", label: "Abandoned" },
  { value: "timeout", label: "Timeout" },
  { value: "error", label: "Error" },
];
