import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/ui/tabs";
import { SurveyCategoriesTab } from "./SurveyCategoriesTab";
import { SurveyResponsesTable } from "./SurveyResponsesTable";
import { SurveyTemplatesTab } from "./SurveyTemplatesTab";
import { SurveyTriggersTab } from "./SurveyTriggersTab";

/** The "Surveys" tab of the general settings. */
export function SurveySettingsTab() {
  return (
    <Tabs defaultValue="history">
      <TabsList>
        <TabsTrigger value="history">History</TabsTrigger>
        <TabsTrigger value="templates">Templates</TabsTrigger>
        <TabsTrigger value="categories">Categories</TabsTrigger>
        <TabsTrigger value="triggers">Triggers</TabsTrigger>
      </TabsList>
      <TabsContent value="history">
        <SurveyResponsesTable showRoleToggle />
      </TabsContent>
      <TabsContent value="templates">
        <SurveyTemplatesTab />
      </TabsContent>
      <TabsContent value="categories">
        <SurveyCategoriesTab />
      </TabsContent>
      <TabsContent value="triggers">
        <SurveyTriggersTab />
      </TabsContent>
    </Tabs>
  );
}
