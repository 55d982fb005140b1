import { useState } from "react";
import { toast } from "sonner";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { ptoService } from "./ptoService";
import type { EmployeeApprover, SimpleMember } from "./ptoServiceTypes";

const NONE = "none";

interface ApproverAssignmentsProps {
  rows: EmployeeApprover[];
  members: SimpleMember[];
  onRowChange: (row: EmployeeApprover) => void;
}

export function ApproverAssignments({ rows, members, onRowChange }: ApproverAssignmentsProps) {
  const [saving, setSaving] = useState<string | null>(null);

  async function choose(row: EmployeeApprover, value: string) {
    const member = members.find((candidate) => String(candidate.id) === value) ?? null;
    setSaving(String(row.employee_id));
    try {
      const answer = await ptoService.setEmployeeApprover(row.employee_id, member ? member.id : null);
      if (!answer.success) {
        toast.error(answer.message);
        return;
      }
      toast.success(member ? "Approver assigned" : "Approver removed");
      onRowChange({ ...row, approver_id: member?.id ?? null, approver_name: member?.name ?? null, approver_email: member?.email ?? null });
    } catch (error) {
      console.error("Failed to update approver:", error);
      toast.error("Failed to update approver");
    } finally {
      setSaving(null);
    }
  }

  return (
    <Card>
      <CardHeader>
        <CardTitle>PTO Approval Assignments</CardTitle>
        <CardDescription>Assign approvers for each employee&apos;s PTO requests.</CardDescription>
      </CardHeader>
      <CardContent>
        {rows.length === 0 ? (
          <p className="text-sm text-muted-foreground">No employees found.</p>
        ) : (
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>Employee</TableHead>
                <TableHead>Approver</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {rows.map((row) => {
                const id = String(row.employee_id);
                const face = saving === id ? "Updating..." : (row.approver_name ?? "No approver assigned");
                return (
                  <TableRow key={id}>
                    <TableCell>
                      <p className="font-medium">{row.employee_name}</p>
                      <p className="text-xs text-muted-foreground">{row.employee_email}</p>
                    </TableCell>
                    <TableCell>
                      <Select
                        value={row.approver_id === null ? NONE : String(row.approver_id)}
                        onValueChange={(value) => void choose(row, value)}
                      >
                        <SelectTrigger aria-label={`Approver for ${row.employee_name}`} className="w-64" disabled={saving === id}>
                          <SelectValue placeholder="Select approver...">
                            <span className={row.approver_name && saving !== id ? "text-green-700" : "text-muted-foreground"}>{face}</span>
                          </SelectValue>
                        </SelectTrigger>
                        <SelectContent>
                          <SelectItem value={NONE}>No approver</SelectItem>
                          {members
                            .filter((member) => String(member.id) !== id)
                            .map((member) => (
                              <SelectItem key={String(member.id)} value={String(member.id)}>
                                {member.name} ({member.email})
                              </SelectItem>
                            ))}
                        </SelectContent>
                      </Select>
                    </TableCell>
                  </TableRow>
                );
              })}
            </TableBody>
          </Table>
        )}
      </CardContent>
    </Card>
  );
}
