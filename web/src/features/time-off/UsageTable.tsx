import { Spinner } from "@/components/ui/spinner";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import type { EmployeeUsage } from "./ptoServiceTypes";

interface UsageTableProps {
  title: string;
  subtitle: string;
  emptyText: string;
  years: number[];
  year: number;
  onYearChange: (year: number) => void;
  loading: boolean;
  employees: EmployeeUsage[];
}

export function UsageTable({ title, subtitle, emptyText, years, year, onYearChange, loading, employees }: UsageTableProps) {
  return (
    <div className="grid gap-3">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <div>
          <h2 className="text-lg font-semibold">{title}</h2>
          <p className="text-sm text-muted-foreground">{subtitle}</p>
        </div>
        <Select value={String(year)} onValueChange={(value) => onYearChange(Number(value))}>
          <SelectTrigger className="w-28" aria-label="Year">
            <SelectValue />
          </SelectTrigger>
          <SelectContent>
            {years.map((choice) => (
              <SelectItem key={choice} value={String(choice)}>
                {choice}
              </SelectItem>
            ))}
          </SelectContent>
        </Select>
      </div>
      {loading ? (
        <div className="flex flex-col items-center gap-1 py-8 text-sm">
          <Spinner />
          <p>Fetching PTO data from ConnectWise...</p>
          <p className="text-muted-foreground">This may take a few moments</p>
        </div>
      ) : employees.length === 0 ? (
        <p className="py-8 text-center text-sm text-muted-foreground">{emptyText}</p>
      ) : (
        <Table>
          <TableHeader>
            <TableRow>
              <TableHead>Employee</TableHead>
              <TableHead>Hours Used</TableHead>
              <TableHead>Days Used</TableHead>
            </TableRow>
          </TableHeader>
          <TableBody>
            {employees.map((employee) => (
              <TableRow key={String(employee.employee_id)}>
                <TableCell>
                  <p className="font-medium">{employee.employee_name}</p>
                  <p className="text-xs text-muted-foreground">{employee.employee_email}</p>
                </TableCell>
                <TableCell>{employee.hours_used.toFixed(1)}</TableCell>
                <TableCell>{employee.days_used.toFixed(1)}</TableCell>
              </TableRow>
            ))}
          </TableBody>
        </Table>
      )}
    </div>
  );
}
