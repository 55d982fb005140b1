import type { ReactNode } from "react";
import { Card, CardContent, CardDescription, CardHeader } from "@/components/ui/card";
import { Wordmark } from "./Wordmark";

/** The frame of the sign-in and registration pages; no card frame below 768 pixels. */
export function AuthCard({ subtitle, children }: { subtitle: string; children: ReactNode }) {
  return (
    <main className="flex min-h-full items-center justify-center p-4">
      <Card className="w-full max-w-md max-md:border-0 max-md:shadow-none">
        <CardHeader className="items-center text-center">
          <h1>
            <Wordmark />
          </h1>
          <CardDescription>{subtitle}</CardDescription>
        </CardHeader>
        <CardContent className="flex flex-col gap-4 [&_button]:max-md:h-11">{children}</CardContent>
      </Card>
    </main>
  );
}

export function Divider({ label }: { label: string }) {
  return (
    <div className="flex items-center gap-2 text-xs text-muted-foreground">
      <span className="h-px flex-1 bg-border" />
      {label}
      <span className="h-px flex-1 bg-border" />
    </div>
  );
}
