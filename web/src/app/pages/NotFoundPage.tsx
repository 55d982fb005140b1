import { Send } from "lucide-react";
import { Button } from "@/components/ui/button";
import { GridBackground } from "@/components/layout/GridBackground";

export function NotFoundPage() {
  return (
    <GridBackground className="h-full">
      {[12, 40, 70].map((top, index) => (
        <Send
          key={top}
          aria-hidden
          className="paper-plane-drift absolute left-0 size-6 text-primary/40"
          style={{ top: `${top}%`, animationDelay: `${index * 4}s` }}
        />
      ))}
      <div className="relative text-center">
        <p className="text-8xl font-bold text-primary">404</p>
        <h1 className="mt-2 text-2xl font-semibold">Page Not Found</h1>
        <p className="mt-2 text-muted-foreground">Oops! The page you're looking for seems to have flown away.</p>
        <Button className="mt-6" onClick={() => window.history.back()}>
          Go Back
        </Button>
      </div>
    </GridBackground>
  );
}
