import type { FakeArea } from "./area";
import { analyticsArea } from "./analytics";
import { auditArea } from "./audit";
import { boardsArea } from "./boards";
import { chatArea } from "./chat";
import { chatQueuesArea } from "./chatQueues";
import { clientsArea } from "./clients";
import { companiesArea } from "./companies";
import { connectwiseArea } from "./connectwise";
import { coreArea } from "./core";
import { generalSettingsArea } from "./generalSettings";
import { guestsArea } from "./guests";
import { hudArea } from "./hud";
import { integrationsArea } from "./integrations";
import { membersArea } from "./members";
import { notificationsArea } from "./notifications";
import { remoteAccessArea } from "./remoteAccess";
import { rolesArea } from "./roles";
import { signInArea } from "./signIn";
import { smtpArea } from "./smtp";
import { supportArea } from "./support";
import { surveysArea } from "./surveys";
import { ticketsArea } from "./tickets";
import { timeOffArea } from "./timeOff";
import { voiceArea } from "./voice";

// Every area of the fake back end; Vitest and the browser tests mount this one list.
// To add an area: write `<area>.ts` beside this file exporting a FakeArea (its state, its
// reset and its handlers), then list it here. Areas never import each other's state. The first
// handler that answers wins, so an area with specific paths ("/members/emails",
// "/notifications/templates") stands before one with patterns that would take them
// ("/members/:uuid", "/notifications/:id"); a handler may step aside by answering undefined,
// as the areas that share a path do while a test has given them no data.
export const fakeAreas: FakeArea[] = [
  coreArea,
  signInArea,
  generalSettingsArea,
  notificationsArea,
  timeOffArea,
  boardsArea,
  companiesArea,
  remoteAccessArea,
  membersArea,
  rolesArea,
  auditArea,
  clientsArea,
  guestsArea,
  supportArea,
  connectwiseArea,
  ticketsArea,
  chatArea,
  chatQueuesArea,
  hudArea,
  voiceArea,
  surveysArea,
  smtpArea,
  integrationsArea,
  analyticsArea,
];
