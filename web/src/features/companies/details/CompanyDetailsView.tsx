import { useState } from "react";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { ArrowLeft, RefreshCw } from "lucide-react";
import { Tabs } from "radix-ui";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { SectionBoundary } from "@/components/SectionBoundary";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Spinner } from "@/components/ui/misc";
import { usePermissions } from "@/lib/session/usePermissions";
import { useSessionSelector } from "@/lib/session/sessionStore";
import { cn } from "@/lib/utils";
import { DevicesTab } from "../people/DevicesTab";
import { LicensedUsersDialog } from "../people/LicensedUsersDialog";
import { ManageUsersDialog } from "../people/ManageUsersDialog";
import { activeLicenceCount, displayName } from "../people/peopleRules";
import type { CompanyDevice, CompanyUser } from "../people/peopleTypes";
import { useAssignment } from "../people/useAssignment";
import { useCompanyPeople } from "../people/useCompanyPeople";
import { UsersTab, usersTabCount } from "../people/UsersTab";
import { BoardPreferencesDialog } from "./BoardPreferencesDialog";
import type { DetailsSlots } from "./detailSlots";
import { searchForTab, tabShown, type DetailTab } from "./detailTabs";
import { InfoTab } from "./InfoTab";
import { NotificationsTab } from "./NotificationsTab";
import { SurveysTab } from "./SurveysTab";
import { useBoardPreference } from "./useBoardPreference";
import { useCompanyDetails, useCompanyScores } from "./useCompanyDetails";

export type { DetailsSlots } from "./detailSlots";

interface Props {
  companyId: number;
  onBack: () => void;
  slots: DetailsSlots;
}

const PAGE = "/dashboard/admin/companies";

function BackButton({ width, onBack }: { width: number; onBack: () => void }) {
  const label = width < 1280 ? "Back" : "Back to Companies";
  return (
    <Button variant="ghost" size={width < 500 ? "icon" : "sm"} onClick={onBack} aria-label={label}>
      <ArrowLeft aria-hidden />
      {width >= 500 && label}
    </Button>
  );
}

/** One company in tabs; the active tab lives in the address. */
export function CompanyDetailsView({ companyId, onBack, slots }: Props) {
  const search = useSearch({ strict: false }) as Record<string, unknown> & { tab?: string };
  const navigate = useNavigate();
  const { availableWidth: width, windowWidth } = useAvailableWidth();
  const { hasPermission, hasAnyPermission } = usePermissions();
  const role = useSessionSelector((auth) => auth.user?.role);
  const details = useCompanyDetails(companyId);
  const scores = useCompanyScores(companyId, slots.getCompanyScore);
  const boards = useBoardPreference(companyId, hasPermission("companies_board_preferences"));
  const [boardsOpen, setBoardsOpen] = useState(false);
  const [emailOpen, setEmailOpen] = useState(false);
  const [licensedOpen, setLicensedOpen] = useState(false);
  const [managedDevice, setManagedDevice] = useState<CompanyDevice | null>(null);
  const [assigningUser, setAssigningUser] = useState<CompanyUser | null>(null);
  const [userSearch, setUserSearch] = useState("");
  const people = useCompanyPeople(companyId);
  const { company, loading } = details;
  const assignment = useAssignment({ name: company?.name ?? "", remote_access: company?.remote_access ?? true });

  if (loading && !company) {
    return (
      <div className="flex flex-1 items-center justify-center">
        <Spinner />
      </div>
    );
  }
  if (!company) {
    return (
      <div className="flex flex-col gap-4 p-4">
        <Button variant="ghost" size="sm" className="w-fit" onClick={onBack}>
          <ArrowLeft aria-hidden /> Back to Companies
        </Button>
        <Card className="mx-auto w-full max-w-md text-center">
          <CardHeader>
            <CardTitle>Company Not Found</CardTitle>
            <CardDescription>The requested company could not be found.</CardDescription>
          </CardHeader>
          <CardContent>
            <Button onClick={onBack}>Return to Companies List</Button>
          </CardContent>
        </Card>
      </div>
    );
  }

  const access = { hasAnyPermission, role };
  const tab = (search.tab ?? "info") as DetailTab;
  const chooseTab = (next: string) => void navigate({ to: PAGE, search: searchForTab(search, next) as never });
  const refreshing = loading || people.usersLoading || people.devicesLoading;
  const refresh = () => {
    details.reload();
    people.loadUsers();
    people.loadDevices();
  };
  const deviceChanged = (device: CompanyDevice, user: CompanyUser, assigned: boolean) => {
    const change = (list: CompanyUser[]) => (assigned ? [...list, user] : list.filter((entry) => entry.id !== user.id));
    people.patchDevice(device.id, change);
    setManagedDevice({ ...device, assigned_users: change(device.assigned_users ?? []) });
    people.loadDevices();
    people.loadUsers();
  };
  const tabs: { value: DetailTab; label: string }[] = [
    { value: "info", label: width < 768 ? "Info" : "Company Info" },
    { value: "devices", label: `Devices (${people.devices.total})` },
    { value: "users", label: `Users (${usersTabCount(people.users, userSearch)})` },
    { value: "surveys", label: "Surveys" },
    { value: "notifications", label: "Notifications" },
  ];
  const shownTabs = tabs.filter((entry) => tabShown(entry.value, access));

  return (
    <div className="flex min-h-0 flex-1 flex-col gap-3 overflow-auto p-4">
      <header className="flex items-center gap-2">
        <BackButton width={width} onBack={onBack} />
        <h2 className="min-w-0 flex-1 truncate text-lg font-semibold">{company.name}</h2>
        <Button variant="outline" size="sm" disabled={refreshing} onClick={refresh} aria-label="Refresh">
          <RefreshCw className={cn(refreshing && "animate-spin")} aria-hidden />
          {width >= 768 && "Refresh"}
        </Button>
      </header>
      <Tabs.Root value={tab} onValueChange={chooseTab} className="flex flex-col gap-3">
        <Tabs.List className="flex gap-1 border-b">
          {shownTabs.map((entry) => (
            <Tabs.Trigger
              key={entry.value}
              value={entry.value}
              className="border-b-2 border-transparent px-3 py-2 text-sm data-[state=active]:border-primary data-[state=active]:font-medium"
            >
              {entry.label}
            </Tabs.Trigger>
          ))}
        </Tabs.List>
        <Tabs.Content value="info">
          <SectionBoundary label="This tab" resetKey={companyId}>
            <InfoTab
              company={company}
              onCompanyChange={details.setCompany}
              scores={scores}
              width={width}
              preference={boards.preference}
              preferencesLoading={boards.loading}
              onManageBoards={() => setBoardsOpen(true)}
              activeLicences={activeLicenceCount(people.active, people.summary)}
              activeLoading={people.activeLoading}
              onShowLicensed={() => setLicensedOpen(true)}
              onManageEmailAccount={slots.renderEmailAccountDialog ? () => setEmailOpen(true) : undefined}
            />
          </SectionBoundary>
        </Tabs.Content>
        <Tabs.Content value="devices">
          <SectionBoundary label="This tab" resetKey={companyId}>
            <DevicesTab people={people} width={width} onManage={setManagedDevice} />
          </SectionBoundary>
        </Tabs.Content>
        <Tabs.Content value="users">
          <SectionBoundary label="This tab" resetKey={companyId}>
            <UsersTab
              companyName={company.name}
              users={people.users}
              loading={people.usersLoading}
              devices={people.devices.items}
              width={width}
              search={userSearch}
              onSearchChange={setUserSearch}
              onManageDevices={setAssigningUser}
            />
          </SectionBoundary>
        </Tabs.Content>
        {tabShown("surveys", access) && (
          <Tabs.Content value="surveys">
            <SectionBoundary label="This tab" resetKey={companyId}>
              <SurveysTab companyId={company.id} scores={scores} renderResponses={slots.renderSurveyResponses} />
            </SectionBoundary>
          </Tabs.Content>
        )}
        {tabShown("notifications", access) && (
          <Tabs.Content value="notifications">
            <SectionBoundary label="This tab" resetKey={companyId}>
              <NotificationsTab company={company} width={width} userCount={usersTabCount(people.users, userSearch)} />
            </SectionBoundary>
          </Tabs.Content>
        )}
      </Tabs.Root>
      <BoardPreferencesDialog
        companyId={company.id}
        companyName={company.name}
        open={boardsOpen}
        onOpenChange={setBoardsOpen}
        preference={boards.preference}
        boards={boards.boards}
        loading={boards.loading}
        canSave={hasPermission("companies_board_preferences")}
        onSaved={(id) => {
          if (id !== null && boards.preference) boards.setPreference({ ...boards.preference, id });
          boards.reload();
        }}
      />
      <ManageUsersDialog
        companyId={company.id}
        device={managedDevice}
        onClose={() => setManagedDevice(null)}
        assignment={assignment}
        onChanged={deviceChanged}
      />
      <LicensedUsersDialog
        companyName={company.name}
        open={licensedOpen}
        onOpenChange={setLicensedOpen}
        active={people.active}
        loading={people.activeLoading}
        licenceCount={activeLicenceCount(people.active, people.summary)}
        narrow={windowWidth < 768}
      />
      {assignment.warning}
      {assigningUser &&
        slots.renderUserDeviceAssignment?.({
          userId: assigningUser.id,
          userName: displayName(assigningUser),
          companyId: company.id,
          open: true,
          onOpenChange: (open) => !open && setAssigningUser(null),
          onComplete: people.loadUsers,
          onBeforeAssign: (_deviceId, deviceName) => assignment.confirm(displayName(assigningUser), deviceName),
        })}
      {slots.renderEmailAccountDialog?.({ company, open: emailOpen, onOpenChange: setEmailOpen })}
    </div>
  );
}
