import { useCallback, useRef, useState } from "react";
import { format } from "date-fns";
import { useNavigate } from "@tanstack/react-router";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { indexOfRow, toResponsesQuery, type ResponsesScope } from "./responsesQuery";
import { surveyService } from "./surveyService";
import type { ResponsesQuery, SurveyResponseItem } from "./surveyTypes";
import { TicketCell } from "./TicketCell";

export interface SurveyResponsesTableProps {
  scope?: ResponsesScope;
  hideColumns?: string[];
  title?: string;
  showRoleToggle?: boolean;
}

const COLUMNS: TableColumn<SurveyResponseItem>[] = [
  { key: "submitted_at", header: "Submitted", width: "18%", sortable: true, render: (row) => format(new Date(row.submitted_at), "PP p") },
  {
    key: "name",
    header: "Name",
    width: "17%",
    sortable: true,
    filterable: true,
    filterPlaceholder: "Search...",
    render: (row) => `${row.first_name} ${row.last_name}`.trim() || "—",
  },
  {
    key: "company",
    header: "Company",
    width: "20%",
    sortable: true,
    filterable: true,
    filterPlaceholder: "Search...",
    render: (row) => row.company || "—",
  },
  { key: "email", header: "Email", width: "20%", sortable: true, filterable: true, filterPlaceholder: "Search email..." },
  {
    key: "ticket",
    header: "Ticket #",
    width: "12%",
    sortable: true,
    filterable: true,
    filterPlaceholder: "Ticket #",
    hideOnMobile: true,
    render: (row) => <TicketCell ticket={row.ticket} />,
  },
  {
    key: "score",
    header: "Score",
    width: "13%",
    sortable: true,
    render: (row) => (row.score === null ? "—" : `${row.score.toFixed(1)} / 5`),
  },
];

const RESPONSE_PAGE = "/dashboard/admin/settings/surveys/responses/$responseId";

/** Responses of a scope (a company, a member, a client, a template) or of one audience. */
export function SurveyResponsesTable({ scope = {}, hideColumns = [], title, showRoleToggle = false }: SurveyResponsesTableProps) {
  const navigate = useNavigate();
  const [role, setRole] = useState<"client" | "tech">("client");
  const chosenRole = showRoleToggle ? role : scope.respondent_role;
  const last = useRef<{ query: ResponsesQuery; items: SurveyResponseItem[] } | null>(null);
  const { email, company_id, user_id, survey_template_id } = scope;

  const fetchItems = useCallback(
    async (query: TableQuery) => {
      const request = toResponsesQuery(query, { email, company_id, user_id, survey_template_id }, chosenRole);
      const answer = await surveyService.getSurveyResponses(request);
      last.current = { query: request, items: answer.items };
      return answer;
    },
    [email, company_id, user_id, survey_template_id, chosenRole],
  );

  function open(row: SurveyResponseItem) {
    const remembered = last.current;
    const position = remembered?.items.findIndex((item) => item.id === row.id) ?? -1;
    const params = { responseId: row.id };
    if (!remembered || position < 0) {
      void navigate({ to: RESPONSE_PAGE, params } as never);
      return;
    }
    const { query } = remembered;
    const search = {
      idx: indexOfRow(query.page ?? 1, query.page_size ?? 10, position),
      page_size: query.page_size,
      sort_by: query.sort_by,
      sort_order: query.sort_order,
      email: query.email,
      name: query.name,
      company: query.company,
      ticket: query.ticket,
      company_id: query.company_id,
      user_id: query.user_id,
      respondent_role: query.respondent_role,
      survey_template_id: query.survey_template_id,
    };
    void navigate({ to: RESPONSE_PAGE, params, search } as never);
  }

  const toggle = showRoleToggle && (
    <div className="flex rounded-md border p-0.5">
      {(["client", "tech"] as const).map((choice) => (
        <Button
          key={choice}
          size="sm"
          variant={role === choice ? "secondary" : "ghost"}
          aria-label={choice === "client" ? "Show client surveys" : "Show tech surveys"}
          aria-pressed={role === choice}
          onClick={() => setRole(choice)}
        >
          {choice === "client" ? "Client" : "Tech"}
        </Button>
      ))}
    </div>
  );

  return (
    <GenericTableView
      // The table fetches again only on its own query changes; a new audience or scope starts it afresh.
      key={[chosenRole, email, company_id, user_id, survey_template_id].join("|")}
      title={title ?? (showRoleToggle ? (role === "tech" ? "Tech Surveys" : "Client Surveys") : "Survey Responses")}
      columns={COLUMNS.filter((column) => !hideColumns.includes(column.key))}
      fetchItems={fetchItems}
      keyField="id"
      defaultSortKey="submitted_at"
      defaultSortOrder="desc"
      headerActions={toggle || undefined}
      headerActionsPosition="right"
      onItemSelect={open}
    />
  );
}
