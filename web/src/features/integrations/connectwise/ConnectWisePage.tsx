import { useEffect, useRef, useState, type ReactNode } from "react";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { Building2, LayoutList, Plug, RefreshCw } from "lucide-react";
import { Card, CardContent } from "@/components/ui/card";
import { Spinner } from "@/components/ui/spinner";
import { KeptTabsContent, Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { cn } from "@/lib/utils";
import { FadeIn } from "../FadeIn";
import { LoadFailureBanner } from "../LoadFailureBanner";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { BoardsTab } from "./BoardsTab";
import { ConnectionTab } from "./ConnectionTab";
import { RestrictionsTab } from "./RestrictionsTab";
import { SyncTab } from "./SyncTab";
import { useConnectWiseData } from "./useConnectWiseData";

export const CONNECTWISE_TABS = ["connection", "sync", "boards", "restrictions"] as const;
export type ConnectWiseTab = (typeof CONNECTWISE_TABS)[number];

const isTab = (value: unknown): value is ConnectWiseTab => CONNECTWISE_TABS.includes(value as ConnectWiseTab);

const NOTICES: Record<Exclude<ConnectWiseTab, "connection">, string> = {
  sync: "Complete the Connection settings before configuring sync options",
  boards: "Complete the Connection settings before configuring board options",
  restrictions: "Complete the Connection settings before configuring company restrictions",
};

function useTab(): [ConnectWiseTab, (tab: ConnectWiseTab) => void, boolean] {
  const search = useSearch({ strict: false }) as { tab?: unknown };
  const navigate = useNavigate();
  const named = useRef(isTab(search.tab));
  const [tab, setTabState] = useState<ConnectWiseTab>(isTab(search.tab) ? search.tab : "connection");
  const addressTab = isTab(search.tab) ? search.tab : undefined;
  useEffect(() => {
    if (addressTab) setTabState(addressTab);
  }, [addressTab]);
  const setTab = (next: ConnectWiseTab) => {
    setTabState(next);
    void navigate({ to: ".", search: { tab: next }, replace: true } as never);
  };
  return [tab, setTab, named.current];
}

export function ConnectWisePage() {
  const narrow = useIsNarrow(650);
  const [tab, setTab, addressNamedTab] = useTab();
  const data = useConnectWiseData((record) => {
    if (!addressNamedTab && record.site_url && record.company_id) setTab("sync");
  });

  const covered = (which: Exclude<ConnectWiseTab, "connection">, content: ReactNode) =>
    data.configured ? (
      content
    ) : (
      <p className="rounded-md border border-amber-300 bg-amber-50 p-3 text-sm text-amber-900 dark:bg-amber-950 dark:text-amber-100">
        {NOTICES[which]}
      </p>
    );

  return (
    <FadeIn>
      <div className="relative space-y-4 p-4">
        <h2 className="text-2xl font-semibold">ConnectWise</h2>
        {data.loading && (
          <div className="absolute inset-0 z-10 flex items-center justify-center backdrop-blur-sm" aria-label="Loading">
            <Spinner />
          </div>
        )}
        {data.loadFailed ? (
          <LoadFailureBanner text="Failed to load configuration" onRetry={() => void data.load()} />
        ) : (
          <Tabs value={tab} onValueChange={(value) => setTab(value as ConnectWiseTab)}>
            <TabsList>
              <TabsTrigger value="connection">{!narrow && <Plug className="size-4" />}Connection</TabsTrigger>
              <TabsTrigger value="sync">{!narrow && <RefreshCw className="size-4" />}Sync</TabsTrigger>
              <TabsTrigger value="boards">{!narrow && <LayoutList className="size-4" />}Boards</TabsTrigger>
              <TabsTrigger value="restrictions">{!narrow && <Building2 className="size-4" />}Restrictions</TabsTrigger>
            </TabsList>
            <Card className={cn(narrow && "border-0 shadow-none")}>
              <CardContent className={cn("pt-6", narrow && "p-0")}>
                <TabsContent value="connection">
                  <ConnectionTab data={data} onSaved={() => setTab("sync")} onDeleted={() => setTab("connection")} />
                </TabsContent>
                <TabsContent value="sync">{covered("sync", <SyncTab data={data} narrow={narrow} />)}</TabsContent>
                {/* Board settings load once when the page opens and keep unsaved choices across tabs. */}
                <KeptTabsContent value="boards" shownTab={tab} eager>
                  {covered("boards", <BoardsTab />)}
                </KeptTabsContent>
                <TabsContent value="restrictions">{covered("restrictions", <RestrictionsTab />)}</TabsContent>
              </CardContent>
            </Card>
          </Tabs>
        )}
      </div>
    </FadeIn>
  );
}
