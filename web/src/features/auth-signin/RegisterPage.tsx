import { useState } from "react";
import { Link } from "@tanstack/react-router";
import { useForm } from "react-hook-form";
import { zodResolver } from "@hookform/resolvers/zod";
import { toast } from "sonner";
import { z } from "zod";
import { store } from "@/lib/store";
import { setCredentials } from "@/lib/session/authSlice";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { storeRefreshToken } from "@/lib/session/tokenStorage";
import { pageNavigation } from "@/lib/navigation";
import { storageKeys, writeJson } from "@/lib/storageKeys";
import { sleep } from "@/lib/utils";
import { AuthCard, Divider } from "./AuthCard";
import { CodeInput } from "./CodeInput";
import { codeSchema } from "./codeSchema";
import { ErrorBox } from "./ErrorBox";
import { failureOf } from "./failureText";
import { isRateLimited, parseWait } from "./rateLimit";
import { homeForRole } from "./returnTarget";
import { loadSignedInUser } from "./sessionFromExchange";
import { signInApi, type RegistrationValues } from "./signInApi";
import { useRateLimitState } from "./useRateLimitState";

const MAX_FAILURES = 3;

const registrationSchema = z
  .object({
    firstName: z.string().min(2, "First name must be at least 2 characters"),
    lastName: z.string().min(2, "Last name must be at least 2 characters"),
    email: z.email("Invalid email address"),
    confirmEmail: z.email("Invalid email address"),
  })
  .refine((values) => values.email === values.confirmEmail, { message: "Emails do not match", path: ["confirmEmail"] });

export function RegisterPage() {
  const limit = useRateLimitState();
  const [step, setStep] = useState<"form" | "code">("form");
  const [values, setValues] = useState<RegistrationValues | null>(null);
  const [waitText, setWaitText] = useState<string | null>(null);
  const [failures, setFailures] = useState(0);
  const [sending, setSending] = useState(false);
  const [verifying, setVerifying] = useState(false);
  const [code, setCode] = useState("");
  const form = useForm<RegistrationValues>({
    resolver: zodResolver(registrationSchema),
    defaultValues: { firstName: "", lastName: "", email: "", confirmEmail: "" },
  });

  const rateLimit = (message: string | undefined, withWait: (wait: string) => string, without: string) => {
    const wait = parseWait(message);
    setWaitText(wait?.text ?? null);
    limit.limit(wait ? withWait(wait.text) : message || without, wait?.seconds);
    toast.error("Rate limited");
  };
  const failed = () => {
    const count = failures + 1;
    setFailures(count);
    limit.setError(
      count >= MAX_FAILURES
        ? "Multiple registration attempts have failed. Please contact an administrator for assistance."
        : "Registration failed. Please try again.",
    );
    toast.error("Registration failed");
  };
  const tooMany = (wait: string) => `Too many registration attempts for this email. Please wait ${wait} or try a different email address.`;
  const tooManyPlain = "Too many registration attempts for this email. Please wait or try a different email address.";

  const submit = form.handleSubmit(async (submitted) => {
    limit.clear();
    setSending(true);
    try {
      const answer = await signInApi.register(submitted);
      if (answer.status === 201) {
        setFailures(0);
        setValues(submitted);
        setCode("");
        setStep("code");
        toast.success("Registration code sent to your email");
      } else if (answer.status === 429) rateLimit(answer.message, tooMany, tooManyPlain);
      else if (answer.status === 400 && answer.message === "User with this email already exists") {
        limit.setError("This email is already registered. Please sign in or use a different email.");
        toast.error("Email already registered");
      } else failed();
    } catch (error) {
      const { status, message } = failureOf(error);
      if (isRateLimited(status, message)) rateLimit(message, tooMany, tooManyPlain);
      else failed();
    } finally {
      setSending(false);
    }
  });

  const verify = async () => {
    if (!values) return;
    limit.clear();
    setVerifying(true);
    try {
      const answer = await signInApi.verifyRegistration({
        ...values,
        otp: code,
        session_based: store.getState().auth.authType === "session",
      });
      if (answer.refresh) await storeRefreshToken(answer.refresh);
      if (answer.access) store.dispatch(setCredentials({ accessToken: answer.access }));
      if (answer.user) {
        store.dispatch(setCredentials({ user: answer.user }));
        writeJson(storageKeys.user, answer.user);
      }
      toast.success("Registration successful!");
      await sleep(1500);
      const user = await loadSignedInUser();
      pageNavigation.load(homeForRole(user?.role ?? answer.user?.role));
    } catch (error) {
      setVerifying(false);
      const { status, message } = failureOf(error);
      if (isRateLimited(status, message)) {
        rateLimit(
          message,
          (wait) => `Too many failed verification attempts. Please wait ${wait} before trying again.`,
          "Too many failed verification attempts. Please wait before trying again.",
        );
        return;
      }
      limit.setError(message === "Invalid or expired OTP" ? message : "Verification failed");
      toast.error("Verification failed");
    }
  };

  const startOver = () => {
    setStep("form");
    setValues(null);
    setCode("");
    limit.clear();
    form.reset();
  };
  const clearLimitOnEdit = { onChange: () => limit.rateLimited && limit.clear() };
  const errors = form.formState.errors;

  return (
    <AuthCard subtitle={step === "form" ? "Create your account to get started" : "Enter the verification code sent to your email"}>
      <ErrorBox error={limit.error} rateLimited={limit.rateLimited} countdown={limit.countdown} waitText={waitText} />
      {step === "form" ? (
        <form className="flex flex-col gap-3" onSubmit={submit} noValidate>
          <div className="grid grid-cols-2 gap-3">
            <div>
              <Label htmlFor="firstName">First Name</Label>
              <Input id="firstName" placeholder="John" {...form.register("firstName")} />
              {errors.firstName && <p className="text-xs text-destructive">{errors.firstName.message}</p>}
            </div>
            <div>
              <Label htmlFor="lastName">Last Name</Label>
              <Input id="lastName" placeholder="Doe" {...form.register("lastName")} />
              {errors.lastName && <p className="text-xs text-destructive">{errors.lastName.message}</p>}
            </div>
          </div>
          <Label htmlFor="email">Email</Label>
          <Input id="email" type="email" placeholder="john.doe@example.com" {...form.register("email", clearLimitOnEdit)} />
          {errors.email && <p className="text-xs text-destructive">{errors.email.message}</p>}
          <Label htmlFor="confirmEmail">Confirm Email</Label>
          <Input id="confirmEmail" type="email" placeholder="john.doe@example.com" {...form.register("confirmEmail", clearLimitOnEdit)} />
          {errors.confirmEmail && <p className="text-xs text-destructive">{errors.confirmEmail.message}</p>}
          <Button type="submit" disabled={sending || failures >= MAX_FAILURES || limit.rateLimited}>
            {sending ? "Sending verification code..." : "Continue"}
          </Button>
          <Divider label="Or" />
          <Button variant="secondary" asChild>
            <Link to="/login">Sign in to existing account</Link>
          </Button>
        </form>
      ) : (
        <>
          <div className="text-center">
            <p className="font-medium">Enter verification code</p>
            <p className="text-sm text-muted-foreground">We sent a code to {values?.email}</p>
          </div>
          <CodeInput value={code} onChange={setCode} disabled={verifying} />
          <Button disabled={!codeSchema.safeParse(code).success || verifying || limit.rateLimited} onClick={() => void verify()}>
            {verifying ? "Registering new user..." : "Verify and create account"}
          </Button>
          <Button variant="ghost" onClick={startOver}>
            Start over
          </Button>
        </>
      )}
    </AuthCard>
  );
}
