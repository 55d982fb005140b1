import { useCallback, useState } from "react";
import { format } from "date-fns";
import { Copy, Pencil, RotateCcw, Ban } from "lucide-react";
import { useNavigate } from "@tanstack/react-router";
import { toast } from "sonner";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { Badge } from "@/components/ui/badge";
import { pageLocally } from "./clientPaging";
import { EmailRecipientsDialog } from "./EmailRecipientsDialog";
import { clientSurveyLink } from "./surveyLinks";
import { surveyService } from "./surveyService";
import type { SurveyTemplate } from "./surveyTypes";

const shortDate = (iso: string) => (iso ? format(new Date(iso), "MMM d, yyyy") : "");

export function SurveyTemplatesTab() {
  const navigate = useNavigate();
  const [refresh, setRefresh] = useState(0);
  const [recipientsOpen, setRecipientsOpen] = useState(false);
  const fetchItems = useCallback(async (query: TableQuery) => pageLocally(await surveyService.getSurveys(), query), []);

  async function toggle(survey: SurveyTemplate) {
    const active = survey.status === "active";
    try {
      if (active) await surveyService.deleteSurvey(survey.id);
      else await surveyService.restoreSurvey(survey.id);
      toast.success(`Survey "${survey.name}" ${active ? "deactivated" : "restored"}`);
      setRefresh((count) => count + 1);
    } catch (error) {
      console.error("Failed to change survey:", error);
      toast.error(active ? "Failed to deactivate survey" : "Failed to restore survey");
    }
  }

  function copyLink(survey: SurveyTemplate) {
    const link = clientSurveyLink(survey.slug);
    if (!link) {
      toast.error("Set the public web address to copy survey links");
      return;
    }
    void navigator.clipboard?.writeText(link).then(() => toast.success("Survey URL copied to clipboard"));
  }

  const columns: TableColumn<SurveyTemplate>[] = [
    { key: "name", header: "Name", width: "35%", sortable: true, filterable: true, filterPlaceholder: "Search surveys..." },
    {
      key: "respondent_role",
      header: "Audience",
      width: "13%",
      filterable: true,
      filterType: "select",
      filterOptions: [
        { value: "client", label: "Client" },
        { value: "tech", label: "Tech" },
      ],
      render: (row) => <Badge>{row.respondent_role === "tech" ? "Tech" : "Client"}</Badge>,
    },
    { key: "created_at", header: "Created", width: "17%", sortable: true, hideOnMobile: true, render: (row) => shortDate(row.created_at) },
    { key: "status", header: "Status", width: "10%", render: (row) => (row.status === "active" ? "Active" : "Inactive") },
    {
      key: "actions",
      header: "",
      width: "15%",
      align: "right",
      render: (row) => (
        <span className="inline-flex gap-1" onClick={(event) => event.stopPropagation()}>
          {row.respondent_role === "client" && (
            <Button
              variant="ghost"
              size="icon"
              title="Copy survey URL (with CW placeholders)"
              aria-label="Copy survey URL (with CW placeholders)"
              onClick={() => copyLink(row)}
            >
              <Copy />
            </Button>
          )}
          <Button
            variant="ghost"
            size="icon"
            title="Edit"
            aria-label={`Edit ${row.name}`}
            onClick={() =>
              void navigate({ to: "/dashboard/admin/settings/surveys/$surveySlug/edit", params: { surveySlug: row.slug } } as never)
            }
          >
            <Pencil />
          </Button>
          <Button
            variant="ghost"
            size="icon"
            title={row.status === "active" ? "Deactivate" : "Restore"}
            aria-label={`${row.status === "active" ? "Deactivate" : "Restore"} ${row.name}`}
            onClick={() => void toggle(row)}
          >
            {row.status === "active" ? <Ban /> : <RotateCcw />}
          </Button>
        </span>
      ),
    },
  ];

  return (
    <>
      <GenericTableView
        title="Surveys"
        columns={columns}
        fetchItems={fetchItems}
        keyField="id"
        defaultSortKey="created_at"
        defaultSortOrder="desc"
        refreshTrigger={refresh}
        headerActionsPosition="right"
        headerActions={
          <div className="flex gap-2">
            <Button variant="outline" onClick={() => setRecipientsOpen(true)}>
              Email Recipients
            </Button>
            <Button onClick={() => void navigate({ to: "/dashboard/admin/settings/surveys/new" } as never)}>Create Survey</Button>
          </div>
        }
      />
      <EmailRecipientsDialog open={recipientsOpen} onOpenChange={setRecipientsOpen} />
    </>
  );
}
