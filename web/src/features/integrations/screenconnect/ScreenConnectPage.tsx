import { useState, type ReactNode } from "react";
import { Link2, MonitorCog } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardHeader, CardTitle } from "@/components/ui/card";
import { Spinner } from "@/components/ui/spinner";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { cn } from "@/lib/utils";
import { CredentialFields, type CredentialField } from "../CredentialFields";
import { FadeIn } from "../FadeIn";
import { LoadFailureBanner } from "../LoadFailureBanner";
import { useIsNarrow } from "@/components/layout/AvailableWidthProvider";
import { agreementTypesToSave, idOrNull } from "./agreementTypes";
import { AgreementTypesPicker } from "./AgreementTypesPicker";
import { ProductPicker } from "./ProductPicker";
import { screenConnectApi, type ScreenConnectConnection } from "./screenConnectApi";
import { useScreenConnectData, type ScreenConnectData } from "./useScreenConnectData";

const CONNECTION_FIELDS: CredentialField<keyof ScreenConnectConnection>[] = [
  { key: "screenconnect_url", label: "Screenconnect URL", placeholder: "Enter your Screenconnect URL" },
  { key: "extension_id", label: "Extension ID", placeholder: "Enter your Extension ID" },
  { key: "username", label: "Username", placeholder: "Enter your username" },
  { key: "password", label: "Password", placeholder: "Enter your password", secret: true },
  { key: "integration_key", label: "Integration Key", placeholder: "Enter your Integration Key", secret: true },
];

function ConnectionForm({ data }: { data: ScreenConnectData }) {
  const [saving, setSaving] = useState(false);
  const complete = Object.values(data.connection).every((value) => value.trim() !== "");
  const save = async () => {
    if (!complete) return;
    setSaving(true);
    try {
      await screenConnectApi.saveConnection(data.connection, idOrNull(data.defaultType));
      toast.success("Settings saved successfully");
    } catch (error) {
      console.error("Failed to save settings:", error);
      toast.error("Failed to save settings");
    } finally {
      setSaving(false);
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
        idPrefix="sc"
        fields={CONNECTION_FIELDS}
        values={data.connection}
        onChange={(key, value) => data.setConnection({ ...data.connection, [key]: value })}
      />
      <div className="flex justify-end">
        <Button type="submit" disabled={saving}>
          {saving ? "Saving..." : "Save Changes"}
        </Button>
      </div>
    </form>
  );
}

function Block({ title, description, children }: { title: string; description: string; children: ReactNode }) {
  return (
    <section className="space-y-2" aria-label={title}>
      <div>
        <h3 className="font-medium">{title}</h3>
        <p className="text-sm text-muted-foreground">{description}</p>
      </div>
      {children}
    </section>
  );
}

function DeviceSettingsForm({ data }: { data: ScreenConnectData }) {
  const [saving, setSaving] = useState(false);
  const save = async () => {
    setSaving(true);
    try {
      const reply = await screenConnectApi.saveDeviceSettings({
        default_configuration_type: idOrNull(data.defaultType),
        product_id: data.product?.id ?? null,
        allowed_agreement_types: agreementTypesToSave(data.chosenAgreements),
      });
      if (reply.success) toast.success("Device settings saved successfully");
      else toast.error("Failed to save device settings");
    } catch (error) {
      console.error("Failed to save device settings:", error);
      toast.error("Failed to save device settings");
    } finally {
      setSaving(false);
    }
  };
  return (
    <div className="space-y-6">
      <Block title="Default Configuration Type" description="Select the default configuration type for new devices">
        <Select value={data.defaultType} onValueChange={data.setDefaultType}>
          <SelectTrigger aria-label="Default Configuration Type">
            <SelectValue placeholder="Select configuration type" />
          </SelectTrigger>
          <SelectContent>
            {data.configurationTypes
              .filter((type) => !type.inactive_flag)
              .map((type) => (
                <SelectItem key={type.id} value={String(type.id)}>
                  {type.name}
                </SelectItem>
              ))}
          </SelectContent>
        </Select>
      </Block>
      <Block title="Remote Access Product" description="Select the ConnectWise product that will be used for remote access">
        <ProductPicker product={data.product} onChange={data.setProduct} />
      </Block>
      <Block title="Allowed Agreement Types" description="Select the agreement types that can use this remote access product">
        {data.agreementTypesLoading ? (
          <p className="text-sm text-muted-foreground">Loading agreement types...</p>
        ) : (
          <AgreementTypesPicker types={data.agreementTypes} chosen={data.chosenAgreements} onChange={data.setChosenAgreements} />
        )}
      </Block>
      <div className="flex justify-end">
        <Button disabled={saving} onClick={() => void save()}>
          {saving ? "Saving Settings..." : "Save Device Settings"}
        </Button>
      </div>
    </div>
  );
}

export function ScreenConnectPage() {
  const narrow = useIsNarrow(650);
  const data = useScreenConnectData();
  return (
    <FadeIn>
      <div className="p-4">
        <Card className={cn("relative", narrow && "border-0 shadow-none")}>
          {data.loading && (
            <div className="absolute inset-0 z-10 flex items-center justify-center backdrop-blur-sm" aria-label="Loading">
              <Spinner />
            </div>
          )}
          <CardHeader className={cn(narrow && "px-0")}>
            <CardTitle>ScreenConnect Configuration</CardTitle>
          </CardHeader>
          <CardContent className={cn("space-y-4", narrow && "p-0")}>
            {data.loadFailed && <LoadFailureBanner text="Failed to load configuration" onRetry={() => void data.load()} />}
            <Tabs defaultValue="connection">
              <TabsList>
                <TabsTrigger value="connection">{!narrow && <Link2 className="size-4" />}Connection</TabsTrigger>
                <TabsTrigger value="device">{!narrow && <MonitorCog className="size-4" />}Device Settings</TabsTrigger>
              </TabsList>
              <TabsContent value="connection">
                <ConnectionForm data={data} />
              </TabsContent>
              <TabsContent value="device">
                <DeviceSettingsForm data={data} />
              </TabsContent>
            </Tabs>
          </CardContent>
        </Card>
      </div>
    </FadeIn>
  );
}
