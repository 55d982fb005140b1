import { useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { guestApi } from "./guestApi";
import { recommendationTone, toneClasses } from "./reportLooks";
import { DetailedAnalysis } from "./ReportSections";
import type { Guest, GuestReport } from "./types";

const ANALYSES = [
  "Member status in ConnectWise",
  "Contact associations and communications",
  "Domain-based company matching",
  "Company restrictions and policies",
];

function ReportBody({ report }: { report: GuestReport }) {
  const info = report.user_info;
  return (
    <div className="grid gap-4 text-sm">
      <section>
        <h3 className="font-semibold">Summary</h3>
        <p className="whitespace-pre-wrap">{report.summary}</p>
      </section>
      <section className="grid gap-1">
        <h3 className="font-semibold">Recommendations</h3>
        {report.recommendations.length === 0 ? (
          <p>No specific recommendations.</p>
        ) : (
          report.recommendations.map((recommendation, index) => (
            <p
              key={index}
              data-testid="recommendation"
              className={`rounded-md border p-2 ${toneClasses(recommendationTone(recommendation.type))}`}
            >
              {recommendation.message}
            </p>
          ))
        )}
      </section>
      <section className="grid gap-1">
        <h3 className="font-semibold">Detailed Analysis</h3>
        <DetailedAnalysis report={report} />
      </section>
      <section>
        <h3 className="font-semibold">User Information</h3>
        <p>{`Created: ${new Date(info.created).toLocaleString()}`}</p>
        <p>{`User Type: ${info.user_type}`}</p>
        {info.primary_contact && <p>{`Primary Contact: ${info.primary_contact.name}`}</p>}
        {info.primary_company && <p>{`Primary Company: ${info.primary_company.name}`}</p>}
      </section>
    </div>
  );
}

export function GuestReportDialog({ guest, onClose }: { guest: Guest; onClose: () => void }) {
  const [report, setReport] = useState<GuestReport | null>(null);
  const [running, setRunning] = useState(false);

  const generate = async () => {
    setRunning(true);
    try {
      setReport(await guestApi.report(guest.uuid));
      toast.success("Guest analysis report generated successfully");
    } catch (error) {
      console.error("Error generating guest report:", error);
      toast.error("Failed to generate report");
    } finally {
      setRunning(false);
    }
  };

  return (
    <Dialog open onOpenChange={(open) => !open && onClose()}>
      <DialogContent className="max-h-[90vh] max-w-3xl overflow-y-auto">
        {report ? (
          <DialogHeader>
            <DialogTitle>Guest Analysis Report</DialogTitle>
            <p className="text-sm">{`${guest.name} (${guest.email})`}</p>
            <DialogDescription>Analysis of why this user was registered as a guest instead of a client.</DialogDescription>
          </DialogHeader>
        ) : (
          <DialogHeader>
            <DialogTitle>Generate Guest Analysis Report</DialogTitle>
            <DialogDescription>
              Generate a detailed report to analyze why this user was registered as a guest instead of a client.
            </DialogDescription>
          </DialogHeader>
        )}
        {report ? (
          <ReportBody report={report} />
        ) : (
          <div className="grid gap-2 text-sm">
            <div>
              <p className="font-medium">{guest.name}</p>
              <p className="text-muted-foreground">{guest.email}</p>
            </div>
            <p className="font-medium">This report will analyze:</p>
            <ul className="list-disc pl-5">
              {ANALYSES.map((item) => (
                <li key={item}>{item}</li>
              ))}
            </ul>
          </div>
        )}
        <DialogFooter>
          <Button variant="outline" onClick={onClose}>
            {report ? "Close" : "Cancel"}
          </Button>
          {!report && (
            <Button disabled={running} onClick={() => void generate()}>
              {running ? "Generating Report..." : "Generate Report"}
            </Button>
          )}
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
