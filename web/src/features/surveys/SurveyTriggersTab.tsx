export function SurveyTriggersTab() {
  return null;
}
