import { expect, it } from "vitest";
import { psaTicketAddress } from "./psaTicket";

it("builds the PSA ticket address", () => {
  expect(psaTicketAddress(42)).toMatch(/\/v4_6_release\/ConnectWise\.aspx\?locale=en_US&routeTo=ServiceFv&recid=42$/);
});
