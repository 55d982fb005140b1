import { useState } from "react";
import { Loader2 } from "lucide-react";
import { toast } from "sonner";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
  AlertDialogTrigger,
} from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { CredentialFields, type CredentialField } from "../CredentialFields";
import type { ConnectionSettings } from "./connectwiseTypes";
import { connectwiseApi } from "./connectwiseApi";
import { EMPTY_CONNECTION, type ConnectWiseData } from "./useConnectWiseData";

const FIELDS: CredentialField<keyof ConnectionSettings>[] = [
  { key: "site_url", label: "Site URL *", placeholder: "https://psa.example.com" },
  { key: "company_id", label: "Company ID *" },
  { key: "public_key", label: "Public Key *" },
  { key: "private_key", label: "Private Key *", secret: true },
  { key: "api_member_name", label: "API Member Name *" },
];

const SITE_URL = /^https:\/\/.+/;

interface ConnectionTabProps {
  data: ConnectWiseData;
  onSaved: () => void;
  onDeleted: () => void;
}

export function ConnectionTab({ data, onSaved, onDeleted }: ConnectionTabProps) {
  const { connection, setConnection, configured, setConfigured, loading } = data;
  const [changed, setChanged] = useState(false);
  const [saving, setSaving] = useState(false);
  const siteUrlBad = connection.site_url !== "" && !SITE_URL.test(connection.site_url.toLowerCase());
  const complete = Object.values(connection).every((value) => value.trim() !== "") && !siteUrlBad;

  const save = async () => {
    if (!complete) return;
    setSaving(true);
    try {
      await connectwiseApi.saveConfig(connection);
      setConfigured(true);
      setChanged(false);
      onSaved();
      toast.success("Connection settings saved successfully");
    } catch (error) {
      console.error("Failed to save connection settings:", error);
      toast.error("Failed to save connection settings");
    } finally {
      setSaving(false);
    }
  };

  const remove = async () => {
    try {
      await connectwiseApi.deleteConfig();
      setConnection(EMPTY_CONNECTION);
      setConfigured(false);
      onDeleted();
      toast.success("ConnectWise configuration deleted successfully");
    } catch (error) {
      console.error("Failed to delete configuration:", error);
      toast.error("Failed to delete configuration");
    }
  };

  return (
    <form
      noValidate
      className="space-y-4"
      onSubmit={(event) => {
        event.preventDefault();
        void save();
      }}
    >
      <CredentialFields
        idPrefix="cw"
        fields={FIELDS}
        values={connection}
        onChange={(key, value) => {
          setConnection({ ...connection, [key]: value });
          setChanged(true);
        }}
        errorOf={(key) => (key === "site_url" && siteUrlBad ? "Site URL must start with https://" : undefined)}
      />
      <div className="flex flex-wrap justify-between gap-2">
        <AlertDialog>
          <AlertDialogTrigger asChild>
            <Button type="button" variant="destructive" disabled={!configured}>
              Delete Configuration
            </Button>
          </AlertDialogTrigger>
          <AlertDialogContent>
            <AlertDialogTitle className="text-lg font-semibold">Are you absolutely sure?</AlertDialogTitle>
            <AlertDialogDescription className="text-sm text-muted-foreground">
              This action will delete all ConnectWise configuration settings and cannot be undone. Syncing will stop and all integration
              features will be disabled until reconfigured.
            </AlertDialogDescription>
            <div className="flex justify-end gap-2">
              <AlertDialogCancel>Cancel</AlertDialogCancel>
              <AlertDialogAction onClick={() => void remove()}>Delete Configuration</AlertDialogAction>
            </div>
          </AlertDialogContent>
        </AlertDialog>
        <Button type="submit" disabled={loading || !changed || saving}>
          {saving ? (
            <>
              <Loader2 className="size-4 animate-spin" /> Saving Connection...
            </>
          ) : (
            "Save Connection Settings"
          )}
        </Button>
      </div>
    </form>
  );
}
