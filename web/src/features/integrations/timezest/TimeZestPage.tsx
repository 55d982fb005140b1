import { useMemo, useState } from "react";
import { Bot, LayoutList, Settings, Users } from "lucide-react";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { ConfigurationCard } from "../config/ConfigurationCard";
import { TIMEZEST_TEXTS } from "../config/configFormTexts";
import { useConfigForm, type ConfigFormApi } from "../config/useConfigForm";
import { FadeIn } from "../FadeIn";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { AgentsTable, BoardsTable, TeamsTable, useTeams } from "./TimeZestTables";
import type { TimeZestOperations } from "./timeZestOperations";

const EMPTY = { api_url: "", api_key: "" };

function TimeZestTabs({ api, general }: { api: TimeZestOperations; general: React.ReactNode }) {
  const narrow = useIsNarrow(650);
  const [tab, setTab] = useState("general");
  const [boardsShown, setBoardsShown] = useState(false);
  const [synced, setSynced] = useState(0);
  const teams = useTeams(api, boardsShown, synced);
  const icon = (Icon: typeof Settings) => !narrow && <Icon className="size-4" />;
  return (
    <Tabs
      value={tab}
      onValueChange={(value) => {
        setTab(value);
        if (value === "boards") setBoardsShown(true);
      }}
    >
      <TabsList>
        <TabsTrigger value="general">{icon(Settings)}General</TabsTrigger>
        <TabsTrigger value="boards">{icon(LayoutList)}Boards</TabsTrigger>
        <TabsTrigger value="teams">{icon(Users)}Teams</TabsTrigger>
        <TabsTrigger value="agents">{icon(Bot)}Agents</TabsTrigger>
      </TabsList>
      <TabsContent value="general">{general}</TabsContent>
      <TabsContent value="boards">
        <BoardsTable api={api} teams={teams} />
      </TabsContent>
      <TabsContent value="teams">
        <TeamsTable api={api} narrow={narrow} reloads={synced} onSynced={() => setSynced((count) => count + 1)} />
      </TabsContent>
      <TabsContent value="agents">
        <AgentsTable api={api} narrow={narrow} reloads={synced} onSynced={() => setSynced((count) => count + 1)} />
      </TabsContent>
    </Tabs>
  );
}

export function TimeZestPage({ api }: { api: TimeZestOperations }) {
  const formApi: ConfigFormApi = useMemo(
    () => ({ load: () => api.getConfig(), save: (values) => api.updateConfig(values), remove: () => api.deleteConfig() }),
    [api],
  );
  const form = useConfigForm({ texts: TIMEZEST_TEXTS, api: formApi, empty: EMPTY });
  return (
    <FadeIn>
      <div className="p-4">
        <ConfigurationCard texts={TIMEZEST_TEXTS} form={form} wrap={(content) => <TimeZestTabs api={api} general={content} />} />
      </div>
    </FadeIn>
  );
}
