import { ExternalLink, Monitor, Settings, Users } from "lucide-react";
import type { TableColumn } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import type { Company } from "../api/companyTypes";
import { clientScoreText, counted } from "../companyTexts";
import { LinesTooltip } from "../LinesTooltip";
import { filterPlaceholder, hiddenColumns, textColumnWidth } from "./companyLayout";
import { RestrictionIcon } from "./RestrictionIcon";

export interface RowActions {
  canEditSettings: boolean;
  openLink: (link: string) => void;
  openSettings: (company: Company) => void;
  openDevices: (company: Company) => void;
  openUsers: (company: Company) => void;
}

// Row buttons act on their own; the row's click opens the company.
const own = (action: () => void) => (event: { stopPropagation: () => void }) => {
  event.stopPropagation();
  action();
};

export const deviceCounter = (company: Company) => `${company.device_count ?? 0}/${company.remote_access_license_count ?? 0}`;
const remoteAccessText = (company: Company) => `Remote Access: ${company.remote_access ? "Enabled" : "Disabled"}`;

export function RowActionButtons({ company, actions }: { company: Company; actions: RowActions }) {
  return (
    <div className="flex justify-end gap-1">
      {company.link && (
        <Button
          variant="ghost"
          size="icon"
          title="Open in ConnectWise"
          aria-label="Open in ConnectWise"
          onClick={own(() => actions.openLink(company.link!))}
        >
          <ExternalLink aria-hidden />
        </Button>
      )}
      {actions.canEditSettings && (
        <Button
          variant="ghost"
          size="icon"
          title="Edit company settings"
          aria-label="Edit company settings"
          onClick={own(() => actions.openSettings(company))}
        >
          <Settings aria-hidden />
        </Button>
      )}
    </div>
  );
}

function DevicesCell({ company, actions }: { company: Company; actions: RowActions }) {
  const devices = company.device_count ?? 0;
  const licences = company.remote_access_license_count ?? 0;
  if (devices === 0 && licences === 0) return <span>{deviceCounter(company)}</span>;
  const title = `${counted(devices, "device")} / ${counted(licences, "license")}. ${remoteAccessText(company)}`;
  return (
    <span className="inline-flex items-center gap-1">
      {deviceCounter(company)}
      <LinesTooltip lines={[`Devices: ${deviceCounter(company)}`, remoteAccessText(company)]}>
        <Button
          variant="ghost"
          size="icon"
          className="size-7"
          title={title}
          aria-label={title}
          onClick={own(() => actions.openDevices(company))}
        >
          <Monitor aria-hidden />
        </Button>
      </LinesTooltip>
    </span>
  );
}

function UsersCell({ company, actions }: { company: Company; actions: RowActions }) {
  const users = company.user_count ?? 0;
  if (users === 0) return <span>0</span>;
  const title = `View ${counted(users, "user")}`;
  return (
    <span className="inline-flex items-center gap-1">
      {users}
      <Button
        variant="ghost"
        size="icon"
        className="size-7"
        title={title}
        aria-label={title}
        onClick={own(() => actions.openUsers(company))}
      >
        <Users aria-hidden />
      </Button>
    </span>
  );
}

function ScoreCell({ company }: { company: Company }) {
  const text = clientScoreText(company.client_survey_score, company.client_survey_response_count);
  const responses = company.client_survey_response_count ?? 0;
  return text ? <span title={counted(responses, "response")}>{text}</span> : <span>—</span>;
}

const localDate = (value: string) => (value ? new Date(value).toLocaleDateString() : "");

/** The table's columns at an available width. */
export function companyColumns(width: number, actions: RowActions): TableColumn<Company>[] {
  const textFilter = (key: string) => ({ filterable: true, filterType: "text" as const, filterPlaceholder: filterPlaceholder(key, width) });
  const shortText = (key: string) => ({ width: textColumnWidth(key, width), ...textFilter(key) });
  const columns: TableColumn<Company>[] = [
    {
      key: "name",
      header: "Name",
      sortable: true,
      ...textFilter("name"),
      render: (company) => (
        <span className="flex items-center gap-1.5">
          <span className="truncate">{company.name}</span>
          <RestrictionIcon company={company} />
        </span>
      ),
    },
    { key: "identifier", header: "Identifier", sortable: true, ...shortText("identifier") },
    { key: "phone_number", header: "Phone", ...shortText("phone_number") },
    { key: "city", header: "City", ...shortText("city") },
    { key: "state_identifier", header: "State", width: "110px", filterable: true, filterType: "text", filterPlaceholder: "State" },
    {
      key: "device_count",
      header: "Devices/Licenses",
      sortable: true,
      // Room for the header and its sort mark.
      width: "160px",
      render: (company) => <DevicesCell company={company} actions={actions} />,
    },
    {
      key: "user_count",
      header: "Users",
      sortable: true,
      width: "100px",
      render: (company) => <UsersCell company={company} actions={actions} />,
    },
    {
      key: "client_survey_score",
      header: "Client Score",
      sortable: true,
      width: "120px",
      render: (company) => <ScoreCell company={company} />,
    },
    {
      key: "created",
      header: "Created",
      sortable: true,
      filterable: true,
      filterType: "dateRange",
      render: (company) => localDate(company.created),
    },
    {
      key: "actions",
      header: "Actions",
      width: "90px",
      align: "right",
      render: (company) => <RowActionButtons company={company} actions={actions} />,
    },
  ];
  const hidden = hiddenColumns(width);
  return columns.filter((column) => !hidden.includes(column.key));
}
