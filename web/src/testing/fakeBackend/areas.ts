import type { FakeArea } from "./area";
import { analyticsArea } from "./analytics";
import { boardsArea } from "./boards";
import { connectwiseArea } from "./connectwise";
import { coreArea } from "./core";
import { generalSettingsArea } from "./generalSettings";
import { integrationsArea } from "./integrations";
import { notificationsArea } from "./notifications";
import { signInArea } from "./signIn";
import { smtpArea } from "./smtp";

// Every area of the fake back end; Vitest and the browser tests mount this one list.
// To add an area: write `<area>.ts` beside this file exporting a FakeArea (its state, its
// reset and its handlers), then list it here. Areas never import each other's state.
export const fakeAreas: FakeArea[] = [
  coreArea,
  signInArea,
  // Before notifications: its "/notifications/:id" would also take "/notifications/templates".
  generalSettingsArea,
  notificationsArea,
  smtpArea,
  boardsArea,
  connectwiseArea,
  integrationsArea,
  analyticsArea,
];
