import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it } from "vitest";
import { apiUrl } from "@/lib/api/apiUrl";
import { companiesBackend } from "@/testing/fakeBackend/companies";
import { fakeBackend } from "@/testing/fakeBackend/state";
import { server } from "@/testing/server";
import { signIn } from "@/testing/session";
import { saveBoardPreference } from "./saveBoardPreference";

const PREFERENCES = "/connectwise/company-board-preferences";
const sent = () => fakeBackend.requests.filter((request) => request.path.startsWith(PREFERENCES)).map((r) => `${r.method} ${r.path}`);
const body = { default_board: 2, visible_boards: [1, 2] };

beforeEach(() => signIn(fakeBackend.me, "token"));

describe("saving a board preference", () => {
  it("PUTs the next save to the preference the POST created", async () => {
    const id = await saveBoardPreference(7, null, body);
    await saveBoardPreference(7, id, { ...body, default_board: null });
    expect(sent()).toEqual(["POST /connectwise/company-board-preferences", `PUT /connectwise/company-board-preferences/${id}`]);
    expect(companiesBackend.preferences[7]).toHaveLength(1);
    expect(companiesBackend.preferences[7]![0]).toMatchObject({ id, default_board: null, visible_boards: [1, 2] });
  });

  it("reads the preferences again when the POST answers without an id", async () => {
    server.use(
      http.post(`${apiUrl}/api${PREFERENCES}`, () => {
        companiesBackend.preferences[7] = [{ id: 31, ...body }];
        return new HttpResponse(null, { status: 201 });
      }),
    );
    expect(await saveBoardPreference(7, null, body)).toBe(31);
  });
});
