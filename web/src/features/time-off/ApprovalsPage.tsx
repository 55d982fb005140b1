import { useCallback, useEffect, useState } from "react";
import { CheckCircle2 } from "lucide-react";
import { toast } from "sonner";
import { useAppSelector } from "@/lib/store";
import { Spinner } from "@/components/ui/spinner";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { usePermissions } from "@/lib/session/usePermissions";
import { usageYears } from "./approvalsRules";
import { DecisionDialog, type Decision } from "./DecisionDialog";
import { PendingApprovalCard } from "./PendingApprovalCard";
import { ptoService } from "./ptoService";
import type { EmployeeUsage, PendingApproval } from "./ptoServiceTypes";
import { UsageTable } from "./UsageTable";

type Tab = "pending" | "mine" | "all";

export function ApprovalsPage() {
  const role = useAppSelector((state) => state.auth.user?.role);
  const { hasPermission } = usePermissions();
  const organisationWide = role === "MEMBER_ADMIN" || hasPermission("pto_approve_all_requests");
  const [tab, setTab] = useState<Tab>("pending");
  const [pending, setPending] = useState<PendingApproval[]>([]);
  const [loadingPending, setLoadingPending] = useState(false);
  const [years] = useState(() => usageYears(new Date()));
  const [year, setYear] = useState(years[0]!);
  const [usage, setUsage] = useState<EmployeeUsage[]>([]);
  const [loadingUsage, setLoadingUsage] = useState(false);
  const [decision, setDecision] = useState<Decision | null>(null);

  const loadPending = useCallback(async () => {
    setLoadingPending(true);
    const answer = await ptoService.getMyPendingApprovals();
    if (!answer.success) toast.error("Failed to load pending requests");
    setPending(answer.requests);
    setLoadingPending(false);
  }, []);

  useEffect(() => {
    if (tab === "pending") void loadPending();
  }, [tab, loadPending]);

  useEffect(() => {
    if (tab === "pending") return;
    let live = true;
    setLoadingUsage(true);
    const call = tab === "mine" ? ptoService.getMyEmployeesUsage(year) : ptoService.getAllEmployeesUsage(year);
    void call.then((answer) => {
      if (!live) return;
      if (!answer.success) toast.error(tab === "mine" ? "Failed to load employee usage" : "Failed to load all employee usage");
      setUsage(answer.employees);
      setLoadingUsage(false);
    });
    return () => {
      live = false;
    };
  }, [tab, year]);

  const usageTable = (mine: boolean) => (
    <UsageTable
      title={mine ? "Employee PTO Usage" : "All Employee PTO Usage"}
      subtitle={mine ? "Hours used by your direct reports" : "Hours used by all employees organization-wide"}
      emptyText={mine ? "No employees assigned to you for PTO approval." : "No employee data available."}
      years={years}
      year={year}
      onYearChange={setYear}
      loading={loadingUsage}
      employees={usage}
    />
  );

  return (
    <div className="flex flex-col gap-4 p-4">
      <h2 className="text-2xl font-semibold">My Approvals</h2>
      <Tabs value={tab} onValueChange={(value) => setTab(value as Tab)}>
        <TabsList>
          <TabsTrigger value="pending">
            Pending
            {pending.length > 0 && (
              <span className="rounded-full bg-red-600 px-1.5 text-xs text-white" data-testid="pending-count">
                {pending.length}
              </span>
            )}
          </TabsTrigger>
          <TabsTrigger value="mine">My Employees</TabsTrigger>
          {organisationWide && <TabsTrigger value="all">All Employees</TabsTrigger>}
        </TabsList>
        <TabsContent value="pending" className="grid gap-3">
          {loadingPending && pending.length === 0 ? (
            <p className="flex items-center gap-2 text-sm text-muted-foreground">
              <Spinner className="size-4" /> Loading pending requests...
            </p>
          ) : pending.length === 0 ? (
            <div className="flex flex-col items-center gap-1 py-10">
              <CheckCircle2 className="size-10 text-green-600" />
              <p className="font-medium">All caught up!</p>
              <p className="text-sm text-muted-foreground">No pending PTO requests to review.</p>
            </div>
          ) : (
            pending.map((request) => (
              <PendingApprovalCard key={String(request.id)} request={request} onDecide={(approve) => setDecision({ request, approve })} />
            ))
          )}
        </TabsContent>
        <TabsContent value="mine">{usageTable(true)}</TabsContent>
        {organisationWide && <TabsContent value="all">{usageTable(false)}</TabsContent>}
      </Tabs>
      <DecisionDialog decision={decision} onClose={() => setDecision(null)} onDecided={() => void loadPending()} />
    </div>
  );
}
