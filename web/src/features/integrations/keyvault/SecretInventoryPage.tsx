import { useCallback, useState } from "react";
import { Loader2, RefreshCw } from "lucide-react";
import { toast } from "sonner";
import { GenericTableView } from "@/components/data/GenericTableView";
import type { PageAnswer, TableColumn, TableQuery } from "@/components/data/tableTypes";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { Badge } from "@/components/ui/misc";
import { errorText } from "@/lib/api/conventions";
import { cn } from "@/lib/utils";
import { FadeIn } from "../FadeIn";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { keyvaultApi } from "./keyvaultApi";
import { sortSecrets, statusLook, type VaultSecret } from "./secretRules";

const dateText = (value?: string | null) =>
  value ? new Date(value).toLocaleDateString(undefined, { year: "numeric", month: "short", day: "numeric" }) : "-";

function secretColumns(narrow: boolean): TableColumn<VaultSecret>[] {
  const wide = (column: TableColumn<VaultSecret>) => (narrow ? [] : [column]);
  return [
    { key: "name", header: "Name", width: narrow ? "40%" : "25%", sortable: true },
    ...wide({ key: "enabled", header: "Enabled", width: "8%", sortable: true, render: (secret) => (secret.enabled ? "Yes" : "No") }),
    ...wide({ key: "content_type", header: "Type", width: "12%", sortable: true, render: (secret) => secret.content_type || "-" }),
    ...wide({ key: "created_on", header: "Created", width: "12%", sortable: true, render: (secret) => dateText(secret.created_on) }),
    ...wide({ key: "updated_on", header: "Updated", width: "12%", sortable: true, render: (secret) => dateText(secret.updated_on) }),
    {
      key: "expires_on",
      header: "Expires",
      width: narrow ? "30%" : "15%",
      sortable: true,
      render: (secret) => dateText(secret.expires_on),
    },
    {
      key: "expiration_status",
      header: "Status",
      width: narrow ? "30%" : "16%",
      sortable: true,
      render: (secret) => {
        const look = statusLook(secret.expiration_status);
        return <Badge className={look.className}>{look.label}</Badge>;
      },
    },
  ];
}

export function SecretInventoryPage() {
  const narrow = useIsNarrow(650);
  const [lastSync, setLastSync] = useState<string | null>(null);
  const [rebuild, setRebuild] = useState(0);
  const [syncing, setSyncing] = useState(false);

  const fetchSecrets = useCallback(async (query: TableQuery): Promise<PageAnswer<VaultSecret>> => {
    try {
      const reply = await keyvaultApi.secrets();
      if (!reply.success) return { items: [], total: 0, total_pages: 0 };
      if (reply.last_sync) setLastSync(reply.last_sync);
      const items = sortSecrets(reply.secrets ?? [], query.sort_by ?? "name", query.sort_order);
      return { items, total: reply.total ?? items.length, total_pages: 1 };
    } catch (error) {
      console.error("Failed to fetch Key Vault secrets:", error);
      toast.error("Failed to load Key Vault secrets");
      return { items: [], total: 0, total_pages: 0 };
    }
  }, []);

  const sync = async () => {
    setSyncing(true);
    try {
      const reply = await keyvaultApi.sync();
      if (reply.success) {
        toast.success(`Synced ${reply.synced_count ?? 0} secret(s) from Key Vault`);
        setRebuild((count) => count + 1);
      } else {
        toast.error(reply.error || "Failed to sync Key Vault secrets");
      }
    } catch (error) {
      console.error("Error syncing Key Vault secrets:", error);
      toast.error(errorText(error, "Error syncing Key Vault secrets", ["error"]));
    } finally {
      setSyncing(false);
    }
  };

  return (
    <FadeIn>
      <div className="p-4">
        <Card className={cn(narrow && "border-0 shadow-none")}>
          <CardHeader className={cn("flex-row items-center justify-between gap-2", narrow && "px-0")}>
            <div>
              <CardTitle>Secret Inventory</CardTitle>
              {lastSync && <CardDescription>Last synced: {new Date(lastSync).toLocaleString()}</CardDescription>}
            </div>
            <Button variant="outline" disabled={syncing} onClick={() => void sync()}>
              {syncing ? <Loader2 className="size-4 animate-spin" /> : <RefreshCw className="size-4" />}
              {syncing ? "Syncing..." : narrow ? "Sync" : "Sync Now"}
            </Button>
          </CardHeader>
          <CardContent className={cn(narrow && "p-0")}>
            <GenericTableView
              key={rebuild}
              title=""
              columns={secretColumns(narrow)}
              fetchItems={fetchSecrets}
              keyField="name"
              defaultSortKey="name"
              defaultSortOrder="asc"
              initialPageSize={100}
              itemsPerPageOptions={[50, 100]}
            />
          </CardContent>
        </Card>
      </div>
    </FadeIn>
  );
}
