import { createLazyRoute } from "@tanstack/react-router";
import { SignInPage } from "@/features/auth-signin/SignInPage";

export const Route = createLazyRoute("/login")({ component: SignInPage });
