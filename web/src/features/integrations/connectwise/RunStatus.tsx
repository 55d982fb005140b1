import { AlertTriangle, CheckCircle2, XCircle } from "lucide-react";
import { statusText } from "./runText";

export function RunStatus({ status }: { status: string }) {
  const Icon = status === "success" ? CheckCircle2 : status === "failed" ? XCircle : AlertTriangle;
  const colour = status === "success" ? "text-green-600" : status === "failed" ? "text-red-600" : "text-yellow-600";
  return (
    <span className="inline-flex items-center gap-1">
      <Icon className={`size-4 ${colour}`} aria-hidden />
      {statusText(status)}
    </span>
  );
}
