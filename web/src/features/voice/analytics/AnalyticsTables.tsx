import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import type { AgentAnalytics, QueueAnalytics } from "./analyticsTypes";
import { ToneBadge } from "../shared/ToneBadge";
import { percentText, secondsText } from "./analyticsRules";

function TableCard({
  title,
  description,
  headers,
  empty,
  children,
}: {
  title: string;
  description: string;
  headers: string[];
  empty: string | null;
  children: React.ReactNode;
}) {
  return (
    <Card>
      <CardHeader>
        <CardTitle>{title}</CardTitle>
        <CardDescription>{description}</CardDescription>
      </CardHeader>
      <CardContent>
        {empty ? (
          <p className="text-sm text-muted-foreground">{empty}</p>
        ) : (
          <Table>
            <TableHeader>
              <TableRow>
                {headers.map((header) => (
                  <TableHead key={header}>{header}</TableHead>
                ))}
              </TableRow>
            </TableHeader>
            <TableBody>{children}</TableBody>
          </Table>
        )}
      </CardContent>
    </Card>
  );
}

export function AgentPerformanceTable({ agents }: { agents: AgentAnalytics[] }) {
  return (
    <TableCard
      title="Agent Performance"
      description="Call statistics by agent"
      headers={["Agent", "Total Calls", "Answered", "Avg Talk Time", "Avg ACW", "Total Talk Time"]}
      empty={agents.length === 0 ? "No agent performance data available" : null}
    >
      {agents.map((agent) => (
        <TableRow key={agent.agent_id}>
          <TableCell>{agent.agent_name || agent.agent_id}</TableCell>
          <TableCell>{agent.total_calls}</TableCell>
          <TableCell>{agent.answered_calls}</TableCell>
          <TableCell>{secondsText(agent.avg_talk_time_seconds)}</TableCell>
          <TableCell>{secondsText(agent.avg_after_call_work_seconds)}</TableCell>
          <TableCell>{secondsText(agent.total_talk_time_seconds)}</TableCell>
        </TableRow>
      ))}
    </TableCard>
  );
}

export function QueuePerformanceTable({ queues }: { queues: QueueAnalytics[] }) {
  return (
    <TableCard
      title="Queue Performance"
      description="Call statistics by queue"
      headers={["Queue", "Total Calls", "Answered", "Abandoned", "Answer Rate", "Avg Wait", "Max Wait"]}
      empty={queues.length === 0 ? "No queue performance data available" : null}
    >
      {queues.map((queue) => (
        <TableRow key={queue.queue_name}>
          <TableCell>
            <ToneBadge>{queue.queue_name}</ToneBadge>
          </TableCell>
          <TableCell>{queue.total_calls}</TableCell>
          <TableCell>{queue.answered_calls}</TableCell>
          <TableCell>{queue.abandoned_calls}</TableCell>
          <TableCell>{percentText(queue.answer_rate)}</TableCell>
          <TableCell>{secondsText(queue.avg_wait_seconds)}</TableCell>
          <TableCell>{secondsText(queue.max_wait_seconds)}</TableCell>
        </TableRow>
      ))}
    </TableCard>
  );
}
