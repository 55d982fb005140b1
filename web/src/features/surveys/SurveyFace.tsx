export type Face = "happy" | "neutral" | "sad";

export const FACES: { face: Face; label: string; score: number }[] = [
  { face: "happy", label: "Happy", score: 5 },
  { face: "neutral", label: "Neutral", score: 3 },
  { face: "sad", label: "Sad", score: 1 },
];

const LOOKS: Record<Face, { fill: string; features: string; mouth: string }> = {
  happy: { fill: "#8BC727", features: "#5A7A0F", mouth: "M15 29 Q24 37 33 29" },
  neutral: { fill: "#F5A623", features: "#8B6914", mouth: "M16 31 L32 31" },
  sad: { fill: "#E8395B", features: "#8B1A30", mouth: "M15 34 Q24 27 33 34" },
};

export function SurveyFace({ face, size = 48 }: { face: Face; size?: number }) {
  const look = LOOKS[face];
  return (
    <svg width={size} height={size} viewBox="0 0 48 48" aria-hidden>
      <circle cx="24" cy="24" r="24" fill={look.fill} />
      <circle cx="17" cy="20" r="2.5" fill={look.features} />
      <circle cx="31" cy="20" r="2.5" fill={look.features} />
      <path d={look.mouth} stroke={look.features} strokeWidth="2.5" strokeLinecap="round" fill="none" />
    </svg>
  );
}
