import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { PtoRequestForm } from "./PtoRequestForm";

export function NewPtoRequestPage() {
  return (
    <div className="flex flex-col gap-4 p-4">
      <h2 className="text-2xl font-semibold">New PTO Request</h2>
      <Card className="max-w-3xl">
        <CardHeader>
          <CardTitle>Submit PTO Request</CardTitle>
        </CardHeader>
        <CardContent>
          <PtoRequestForm />
        </CardContent>
      </Card>
    </div>
  );
}
