import { createLazyRoute } from "@tanstack/react-router";
import { RegisterPage } from "@/features/auth-signin/RegisterPage";

export const Route = createLazyRoute("/register")({ component: RegisterPage });
