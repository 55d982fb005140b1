import { useEffect, useState } from "react";
import { Link, useNavigate } from "@tanstack/react-router";
import { useForm } from "react-hook-form";
import { zodResolver } from "@hookform/resolvers/zod";
import { z } from "zod";
import { store } from "@/app/store";
import { setCredentials } from "@/lib/session/authSlice";
import { authService } from "@/lib/session/authService";
import type { AuthResponse } from "@/lib/session/types";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { accountApi } from "@/features/auth";
import { isInsideHost, osPlatform } from "@/lib/host";
import { storageKeys, writeJson } from "@/lib/storageKeys";
import { sleep } from "@/lib/utils";
import { AppDownloadBlock } from "./AppDownloadBlock";
import { AuthCard, Divider } from "./AuthCard";
import { CodeInput } from "./CodeInput";
import { codeSchema } from "./codeSchema";
import { ErrorBox } from "./ErrorBox";
import { failureOf, sendFailureText, verifyFailureText } from "./failureText";
import { IosSignInCompletion } from "./IosSignInCompletion";
import { MicrosoftLogo } from "./MicrosoftLogo";
import { startMicrosoftSignIn } from "./microsoftSignIn";
import { countdownText, isRateLimited, parseWait } from "./rateLimit";
import { goToReturnTarget } from "./signInFlow";
import { signInApi } from "./signInApi";
import { useRateLimitState } from "./useRateLimitState";

const emailSchema = z.object({ email: z.email() });
const AFTER_HANDOFF_MS = 11_000;

export function SignInPage() {
  const navigate = useNavigate();
  const limit = useRateLimitState();
  const [step, setStep] = useState<"email" | "code">("email");
  const [sentTo, setSentTo] = useState("");
  const [code, setCode] = useState("");
  const [sending, setSending] = useState(false);
  const [verifying, setVerifying] = useState(false);
  const [microsoftBusy, setMicrosoftBusy] = useState(false);
  const [notice, setNotice] = useState<string | null>(null);
  const [onIos, setOnIos] = useState(false);
  const form = useForm<{ email: string }>({ resolver: zodResolver(emailSchema), defaultValues: { email: "" } });

  useEffect(() => {
    if (isInsideHost())
      osPlatform().then(
        (platform) => setOnIos(platform === "ios"),
        () => undefined,
      );
  }, []);

  const sendCode = form.handleSubmit(async ({ email }) => {
    limit.clear();
    setNotice(null);
    setSending(true);
    try {
      const answer = await signInApi.requestOtp(email);
      if (answer.status >= 200 && answer.status < 300) {
        setSentTo(email);
        setCode("");
        setStep("code");
        return;
      }
      if (isRateLimited(answer.status, answer.message)) {
        const wait = parseWait(answer.message);
        limit.limit(
          wait
            ? `Too many requests for this email. Please wait ${wait.text} or try a different email address.`
            : answer.message || "Too many requests for this email. Please wait or try a different email address.",
          wait?.seconds,
        );
        return;
      }
      limit.setError(answer.message || "Failed to send OTP");
    } catch (error) {
      const { status, message } = failureOf(error);
      if (isRateLimited(status, message)) {
        const wait = parseWait(message);
        limit.limit(
          wait
            ? `Too many requests for this email. Please wait ${wait.text} or try a different email address.`
            : message || "Too many requests for this email. Please wait or try a different email address.",
          wait?.seconds,
        );
      } else limit.setError(sendFailureText(error, message));
    } finally {
      setSending(false);
    }
  });

  const verify = async () => {
    limit.clear();
    setVerifying(true);
    let answer: AuthResponse;
    try {
      answer = await authService.login(sentTo, code);
    } catch (error) {
      setVerifying(false);
      const { status, message } = failureOf(error);
      if (status === 404) {
        void navigate({ to: "/register" });
        return;
      }
      if (isRateLimited(status, message)) {
        const wait = parseWait(message);
        limit.limit(
          wait
            ? `Too many failed attempts. Please wait ${wait.text} before trying again.`
            : message || "Too many failed attempts. Please wait before trying again.",
          wait?.seconds,
        );
        return;
      }
      limit.setError(verifyFailureText(error, message));
      return;
    }
    await sleep(1500);
    try {
      const me = await accountApi.getMe();
      store.dispatch(setCredentials({ user: me.user, companies: me.companies }));
      writeJson(storageKeys.user, me.user);
      goToReturnTarget(me.user.role);
    } catch {
      if (answer.user) writeJson(storageKeys.user, answer.user);
      goToReturnTarget(answer.user?.role);
    }
  };

  const signInWithMicrosoft = async () => {
    setMicrosoftBusy(true);
    setNotice(null);
    limit.clear();
    try {
      if ((await startMicrosoftSignIn()) === "left-page") return;
      setTimeout(() => {
        setMicrosoftBusy(false);
        if (window.location.pathname !== "/login") return;
        // Only a session that actually arrived counts as completed.
        setNotice(
          store.getState().auth.isAuthenticated
            ? "Authentication completed. If you are not redirected, please try signing in again or contact support."
            : "Sign-in was not completed. Please try again.",
        );
      }, AFTER_HANDOFF_MS);
    } catch (error) {
      setMicrosoftBusy(false);
      const message = error instanceof Error ? error.message : String(error);
      if (!message.includes("cancelled")) limit.setError("Authentication failed. Please try again.");
    }
  };

  const backToEmail = () => {
    setStep("email");
    setSentTo("");
    setCode("");
    limit.clear();
    form.reset({ email: "" });
  };

  const codeValid = codeSchema.safeParse(code).success;
  const emailField = form.register("email", {
    onChange: () => {
      if (limit.rateLimited) limit.clear();
    },
  });

  return (
    <AuthCard subtitle={step === "email" ? "Sign in to manage your support tickets" : "Enter the verification code sent to your email"}>
      {onIos && <IosSignInCompletion onBusyChange={setMicrosoftBusy} />}
      <ErrorBox error={limit.error} rateLimited={limit.rateLimited} countdown={limit.countdown} />
      {notice && <p className="rounded-md border p-3 text-sm text-muted-foreground">{notice}</p>}
      {step === "email" ? (
        <>
          <Button variant="outline" disabled={microsoftBusy} onClick={() => void signInWithMicrosoft()}>
            <MicrosoftLogo />
            {microsoftBusy ? "Signing in..." : "Sign in with Microsoft"}
          </Button>
          <Divider label="Or sign in with email" />
          <form className="flex flex-col gap-3" onSubmit={sendCode} noValidate>
            <Input type="email" placeholder="Email address" autoComplete="email" {...emailField} />
            {form.formState.errors.email && <p className="text-xs text-destructive">{form.formState.errors.email.message}</p>}
            <Button type="submit" disabled={sending || limit.rateLimited}>
              {sending ? "Sending..." : limit.countdown !== null ? `Retry in ${countdownText(limit.countdown)}` : "Send One-Time Password"}
            </Button>
          </form>
          <Divider label="New here?" />
          <Button variant="secondary" asChild>
            <Link to="/register">Create an account</Link>
          </Button>
          <AppDownloadBlock />
        </>
      ) : (
        <>
          <div className="text-center">
            <p className="font-medium">Enter verification code</p>
            <p className="text-sm text-muted-foreground">We sent a code to {sentTo}</p>
          </div>
          <CodeInput value={code} onChange={setCode} upperCase disabled={verifying} />
          <Button disabled={!codeValid || verifying || limit.rateLimited} onClick={() => void verify()}>
            {verifying ? "Verifying..." : "Verify Code"}
          </Button>
          <Button variant="ghost" onClick={backToEmail}>
            Return to Login
          </Button>
        </>
      )}
    </AuthCard>
  );
}
