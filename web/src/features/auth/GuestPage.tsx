import { useEffect, useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { Phone } from "lucide-react";
import { useAppDispatch, useAppSelector } from "@/lib/store";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import { accountApi } from "./accountApi";
import { setCredentials } from "@/lib/session/authSlice";
import { storeSessionCopies } from "@/lib/session/sessionCopies";
import { appSettingsDefaults } from "@/lib/settings";

const POLL_MS = 10_000;

/** Waits for a guest to be given a role, checking every 10 seconds. */
export function GuestPage() {
  const dispatch = useAppDispatch();
  const navigate = useNavigate();
  const role = useAppSelector((state) => (state.auth.isAuthenticated ? state.auth.user?.role : undefined));
  const [failed, setFailed] = useState(false);
  const notGuest = role !== undefined && role !== "GUEST";

  useEffect(() => {
    if (notGuest) {
      void navigate({ to: "/dashboard/support" });
      return;
    }
    const poll = async () => {
      try {
        const me = await accountApi.getMe();
        dispatch(setCredentials({ user: me.user, companies: me.companies, remoteAccess: me.remote_access ?? false }));
        setFailed(false);
        if (me.user.role !== "GUEST") {
          clearInterval(timer);
          storeSessionCopies(me);
          void navigate({ to: "/dashboard/support" });
        }
      } catch (error) {
        console.error("Failed to check user role:", error);
        setFailed(true);
      }
    };
    const timer = setInterval(poll, POLL_MS);
    void poll();
    return () => clearInterval(timer);
  }, [dispatch, navigate, notGuest]);

  const phone = appSettingsDefaults.supportPhone;
  return (
    <div className="flex h-full flex-col items-center justify-center gap-3 p-6">
      <Card className="w-full max-w-md text-center">
        <CardHeader>
          <CardTitle>Guest Access</CardTitle>
          <CardDescription>
            To gain additional access, please contact
            <br />
            {appSettingsDefaults.supportOrganisation} at {phone}
          </CardDescription>
        </CardHeader>
        <CardContent>
          <Button asChild>
            <a href={`tel:${phone.replace(/[^\d+]/g, "")}`}>
              <Phone aria-hidden /> Call Support
            </a>
          </Button>
        </CardContent>
      </Card>
      {failed && <p className="text-sm text-destructive">Failed to check for access updates</p>}
    </div>
  );
}
