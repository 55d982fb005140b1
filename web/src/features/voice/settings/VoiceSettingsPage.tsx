import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { CallRecordingCard } from "./CallRecordingCard";
import { PhoneSystemVersionCard } from "./PhoneSystemVersionCard";

const V1_POINTS = [
  "✓ Basic call routing",
  "✓ Queue management",
  "✓ Agent availability tracking",
  "✓ Call history and recording",
  "✓ Stable and tested",
];
const V2_POINTS = [
  "✓ All V1 features",
  "✓ Enhanced workflow editor",
  "✓ Advanced queue analytics",
  "✓ Improved agent management",
  "✓ Real-time call monitoring",
  "✓ Better performance and reliability",
];

export function VoiceSettingsPage() {
  return (
    <div className="mx-auto max-w-4xl space-y-6 overflow-y-auto p-6">
      <header>
        <h2 className="text-2xl font-bold">Voice System Settings</h2>
        <p className="text-muted-foreground">Configure phone system version and voice-related settings</p>
      </header>
      <PhoneSystemVersionCard />
      <CallRecordingCard />
      <Card>
        <CardHeader>
          <CardTitle>System Comparison</CardTitle>
          <CardDescription>Key differences between V1 and V2 phone systems</CardDescription>
        </CardHeader>
        <CardContent className="grid gap-6 sm:grid-cols-2">
          {[
            ["Legacy System (V1)", V1_POINTS],
            ["New System (V2)", V2_POINTS],
          ].map(([title, points]) => (
            <div key={title as string}>
              <h4 className="mb-2 font-medium">{title}</h4>
              <ul className="space-y-1 text-sm text-muted-foreground">
                {(points as string[]).map((point) => (
                  <li key={point}>{point}</li>
                ))}
              </ul>
            </div>
          ))}
        </CardContent>
      </Card>
    </div>
  );
}
