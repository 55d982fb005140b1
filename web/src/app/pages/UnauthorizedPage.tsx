import { Link } from "@tanstack/react-router";
import { ShieldAlert } from "lucide-react";
import { useAppSelector } from "@/lib/store";
import { Button } from "@/components/ui/button";
import { readJson, storageKeys } from "@/lib/storageKeys";
import { GridBackground } from "@/components/layout/GridBackground";

export function UnauthorizedPage() {
  const signedIn = useAppSelector((state) => state.auth.isAuthenticated || state.auth.user !== null);
  const known = signedIn || readJson(storageKeys.user) !== null;
  return (
    <GridBackground className="h-full">
      <main className="max-w-md text-center">
        <ShieldAlert className="mx-auto size-12 text-destructive" aria-hidden />
        <h1 className="mt-4 text-3xl font-bold">Access Denied</h1>
        {known ? (
          <>
            <p className="mt-2 text-muted-foreground">Oops! Looks like you don't have permission to access this area.</p>
            <Button asChild className="mt-6">
              <Link to="/dashboard">Back to Home</Link>
            </Button>
          </>
        ) : (
          <>
            <p className="mt-2 text-muted-foreground">Looks like you're not signed in. Sign in to access this area.</p>
            <Button asChild className="mt-6">
              <Link to="/login">Sign In</Link>
            </Button>
          </>
        )}
      </main>
    </GridBackground>
  );
}
