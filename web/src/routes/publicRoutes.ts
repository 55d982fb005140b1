import { redirect } from "@tanstack/react-router";
import { rootRoute } from "./__root";
import { knownUser, publicRoute, techSurvey } from "./guards";
import { lazyPage } from "./lazyPage";
import { chatPopupSearch, ptoReviewSearch, publicSurveySearch, techSurveySearch } from "./searchParams";

const root = () => rootRoute;

export const publicRoutes = [
  lazyPage(root, "/", () => import("./index.lazy"), {
    beforeLoad: ({ context }) => {
      const role = knownUser(context)?.role;
      if (role === "GUEST") throw redirect({ to: "/dashboard/guest" });
      if (role) throw redirect({ to: "/dashboard/support" });
    },
  }),
  lazyPage(root, "/login", () => import("./login.lazy"), { beforeLoad: publicRoute }),
  lazyPage(root, "/register", () => import("./register.lazy"), { beforeLoad: publicRoute }),
  lazyPage(root, "/microsoft/callback", () => import("./microsoft/callback.lazy"), { beforeLoad: publicRoute }),
  lazyPage(root, "/verify-chat-guest/$token", () => import("./verify-chat-guest._token.lazy"), { beforeLoad: publicRoute }),
  lazyPage(root, "/unauthorized", () => import("./unauthorized.lazy"), { beforeLoad: publicRoute }),
  lazyPage(root, "/survey/$surveySlug", () => import("./survey/_surveySlug.lazy"), {
    beforeLoad: publicRoute,
    validateSearch: publicSurveySearch,
  }),
  lazyPage(root, "/pto/review", () => import("./pto/review.lazy"), { beforeLoad: publicRoute, validateSearch: ptoReviewSearch }),
  lazyPage(root, "/tech-survey/$surveySlug", () => import("./tech-survey/_surveySlug.lazy"), {
    beforeLoad: techSurvey,
    validateSearch: techSurveySearch,
  }),
  lazyPage(root, "/chat-popup", () => import("./chat-popup.lazy"), {
    validateSearch: chatPopupSearch,
    beforeLoad: ({ search }: { search?: { chatId?: number } }) => {
      if (search?.chatId === undefined) throw redirect({ to: "/dashboard/chat" });
    },
  } as never),
];
