import { useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { Send } from "lucide-react";
import { Button } from "@/components/ui/button";
import { cn } from "@/lib/utils";
import { GridBackground } from "@/components/layout/GridBackground";

export function LandingPage() {
  const navigate = useNavigate();
  const [leaving, setLeaving] = useState(false);
  const getStarted = () => {
    setLeaving(true);
    setTimeout(() => void navigate({ to: "/dashboard/support" }), 300);
  };
  return (
    <GridBackground className={cn("h-full transition-opacity duration-500", leaving && "opacity-0")}>
      <div className="fixed inset-x-0 top-0 h-[env(safe-area-inset-top)] bg-[#1f1f1f] [.platform-mobile_&]:block hidden" />
      <div className="flex flex-col items-center gap-6 text-center">
        <div className="flex items-center gap-3">
          <Send className="size-10 text-primary" aria-hidden />
          <h1 className="text-5xl font-bold tracking-tight">
            <span>Quor</span>
            <span className="text-primary">velant</span>
          </h1>
        </div>
        <Button size="lg" onClick={getStarted}>
          Get Started
        </Button>
      </div>
    </GridBackground>
  );
}
