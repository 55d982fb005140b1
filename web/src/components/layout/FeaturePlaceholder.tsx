import { Card, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";

/** Stands in for a page whose feature has not been built yet. */
export function FeaturePlaceholder({ title }: { title: string }) {
  return (
    <div className="p-6" data-testid="feature-placeholder">
      <Card>
        <CardHeader>
          <CardTitle>{title}</CardTitle>
          <CardDescription>This area is coming soon.</CardDescription>
        </CardHeader>
      </Card>
    </div>
  );
}
