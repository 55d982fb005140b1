import { useState } from "react";
import { notificationApi, NotificationsTable, SendNotificationDialog } from "@/features/notifications";
import type { Company } from "../api/companyTypes";
import { companyNotificationQuery } from "./detailTabs";

const EMPTY = { items: [], total: 0, page: 1, total_pages: 0 };

/** The notifications sent to the company, and sending a new one when it has no restrictions. */
export function NotificationsTab({ company, width, userCount }: { company: Company | null; width: number; userCount: number }) {
  const [sending, setSending] = useState(false);
  return (
    <>
      <NotificationsTable
        title="Company Notifications"
        availableWidth={width}
        fetchNotifications={async (request) =>
          company ? notificationApi.getCompanyNotifications(companyNotificationQuery(company.id, request)) : EMPTY
        }
        onSend={company && !company.has_restrictions ? () => setSending(true) : undefined}
      />
      {company && !company.has_restrictions && (
        <SendNotificationDialog
          mode="company"
          companyId={company.id}
          companyName={company.name}
          userCount={userCount}
          open={sending}
          onOpenChange={setSending}
        />
      )}
    </>
  );
}
