import { http } from "msw";
import { json, type FakeArea } from "./area";
import { fakeBackend, freshAccessToken, noteBody } from "./state";

/** What the sign-in calls answer; tests change it. */
export const signInBackend = {
  requestOtp: { status: 200 } as { status: number; message?: string },
  verifyOtp: { status: 200 } as { status: number; message?: string },
};

export const signInArea: FakeArea = {
  reset() {
    signInBackend.requestOtp = { status: 200 };
    signInBackend.verifyOtp = { status: 200 };
  },
  handlers: (at) => [
    http.post(at("/request-otp"), async ({ request }) => {
      await noteBody("/request-otp", request);
      const { status, message } = signInBackend.requestOtp;
      return json({ message: message ?? "OTP sent" }, status);
    }),
    http.post(at("/verify-otp"), async ({ request }) => {
      await noteBody("/verify-otp", request);
      const { status, message } = signInBackend.verifyOtp;
      if (status !== 200) return json({ message: message ?? "Failed" }, status);
      return json({ access: freshAccessToken(), refresh: "refresh-e2e", user: fakeBackend.me });
    }),
    http.get(at("/retrieve-oauth-tokens/:id"), () =>
      json({ access: freshAccessToken(), refresh: "refresh-e2e", user: fakeBackend.me, companies: fakeBackend.companies }),
    ),
  ],
};
