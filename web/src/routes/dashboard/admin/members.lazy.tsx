import { createLazyRoute } from "@tanstack/react-router";
import { MembersPage } from "@/features/members/MembersPage";

export const Route = createLazyRoute("/dashboard/admin/members")({ component: MembersPage });
