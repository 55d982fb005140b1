import { useBlocker } from "@tanstack/react-router";
import { ConfirmDialog } from "@/components/ui/confirm-dialog";

// A change of the search alone (a tab, a filter) stays on the page; the page guards its own tabs.
const leavesThePage = ({ current, next }: { current: { pathname: string }; next: { pathname: string } }) =>
  current.pathname !== next.pathname;

/**
 * While `when`, leaving the page asks first: a link, a menu entry or Back through the router's blocker, a reload or
 * closing the window through the browser's own leave-page question.
 */
export function UnsavedChangesGuard({ when }: { when: boolean }) {
  const blocker = useBlocker({ shouldBlockFn: leavesThePage, enableBeforeUnload: true, disabled: !when, withResolver: true });
  return (
    <ConfirmDialog
      open={blocker.status === "blocked"}
      onOpenChange={(open) => !open && blocker.reset?.()}
      title="Unsaved Changes"
      description="You have unsaved changes. If you leave this page, your changes will be lost."
      confirmText="Leave Page"
      onConfirm={() => blocker.proceed?.()}
    />
  );
}
