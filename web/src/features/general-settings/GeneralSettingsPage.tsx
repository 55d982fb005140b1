import { useEffect, useState, type ReactNode } from "react";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { toast } from "sonner";
import { useAvailableWidth } from "@/components/layout/AvailableWidthProvider";
import { Input } from "@/components/ui/input";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { cn } from "@/lib/utils";
import { NotificationsTab } from "./NotificationsTab";
import { holidaysByYear, weekOf, type Holiday, type WorkHour } from "./settingsRules";
import { settingsApi } from "./settingsApi";

const TABS = ["workhours", "holidays", "notifications", "surveys"] as const;
type SettingsTab = (typeof TABS)[number];

interface GeneralSettingsPageProps {
  /** The Surveys tab's body, owned by the surveys area. */
  surveysTab?: ReactNode;
}

function useSettings() {
  const [hours, setHours] = useState<WorkHour[]>([]);
  const [holidays, setHolidays] = useState<Holiday[]>([]);
  const [loading, setLoading] = useState(true);
  useEffect(() => {
    settingsApi
      .get()
      .then((data) => {
        setHours(data.work_hours);
        setHolidays(data.holidays);
      })
      .catch((error: unknown) => {
        console.error("Error fetching settings:", error);
        toast.error("Failed to load settings. Please try again.");
      })
      .finally(() => setLoading(false));
  }, []);
  return { hours, holidays, loading };
}

function useTabInAddress(): [SettingsTab, (tab: SettingsTab) => void] {
  const search = useSearch({ strict: false }) as { tab?: string };
  const navigate = useNavigate();
  const tab = TABS.includes(search.tab as SettingsTab) ? (search.tab as SettingsTab) : "workhours";
  const choose = (next: SettingsTab) =>
    void navigate({
      to: ".",
      search: (previous: Record<string, unknown>) => ({ ...previous, tab: next === "workhours" ? undefined : next }),
    } as never);
  return [tab, choose];
}

function BusinessHours({ hours }: { hours: WorkHour[] }) {
  return (
    <div className="space-y-2">
      {weekOf(hours).map(({ day, start, end }) => (
        <div key={day} className="flex items-center gap-3" aria-label={day} role="group">
          <span className="w-24 shrink-0 text-sm font-medium sm:w-28">{day}</span>
          <Input type="time" readOnly value={start} aria-label={`${day} start`} className="w-32 min-w-0" />
          <span>-</span>
          <Input type="time" readOnly value={end} aria-label={`${day} end`} className="w-32 min-w-0" />
        </div>
      ))}
    </div>
  );
}

function Holidays({ holidays }: { holidays: Holiday[] }) {
  const groups = holidaysByYear(holidays);
  const thisYear = String(new Date().getFullYear());
  if (groups.length === 0) return <p className="text-sm text-muted-foreground">No holidays found.</p>;
  return (
    <div className="space-y-2">
      {groups.map((group) => (
        <details key={group.year} open={group.year === thisYear} className="rounded-md border p-3">
          <summary className="cursor-pointer font-medium">{group.year}</summary>
          <ul className="mt-2 space-y-1 text-sm">
            {group.holidays.map((holiday) => (
              <li key={holiday.id} className="flex justify-between gap-2">
                <span>{holiday.name}</span>
                <span className="text-muted-foreground">{holiday.date}</span>
              </li>
            ))}
          </ul>
        </details>
      ))}
    </div>
  );
}

export function GeneralSettingsPage({ surveysTab }: GeneralSettingsPageProps) {
  const [tab, setTab] = useTabInAddress();
  const { availableWidth } = useAvailableWidth();
  const { hours, holidays, loading } = useSettings();
  const panel = cn(availableWidth >= 650 && "rounded-md border p-4");
  return (
    <div className="space-y-4 p-4">
      <h2 className="text-2xl font-semibold">Settings</h2>
      {loading && <p className="text-sm text-muted-foreground">Loading settings...</p>}
      <Tabs value={tab} onValueChange={(value) => setTab(value as SettingsTab)}>
        <TabsList>
          <TabsTrigger value="workhours">Business Hours</TabsTrigger>
          <TabsTrigger value="holidays">Holidays</TabsTrigger>
          <TabsTrigger value="notifications">Notifications</TabsTrigger>
          <TabsTrigger value="surveys">Surveys</TabsTrigger>
        </TabsList>
        <TabsContent value="workhours" className={panel}>
          <BusinessHours hours={hours} />
        </TabsContent>
        <TabsContent value="holidays" className={panel}>
          <Holidays holidays={holidays} />
        </TabsContent>
        <TabsContent value="notifications" className={panel}>
          <NotificationsTab availableWidth={availableWidth} />
        </TabsContent>
        <TabsContent value="surveys" className={panel}>
          {surveysTab}
        </TabsContent>
      </Tabs>
    </div>
  );
}
