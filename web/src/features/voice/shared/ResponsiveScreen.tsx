import type { ReactNode } from "react";
import { ScreenHeader } from "./ScreenHeader";

type ResponsiveScreenProps = {
  narrow: boolean;
  /** Title and action of the narrow layout's header; the table carries its own. */
  title: string;
  action?: ReactNode;
  list: ReactNode;
  table: ReactNode;
  /** Dialogs and panels both layouts share. */
  children?: ReactNode;
};

/** A list screen that shows a card list when narrow and a table otherwise. */
export function ResponsiveScreen({ narrow, title, action, list, table, children }: ResponsiveScreenProps) {
  return (
    <div className="flex h-full min-h-0 flex-col gap-2 p-4">
      {narrow ? (
        <>
          <ScreenHeader title={title} action={action} />
          {list}
        </>
      ) : (
        table
      )}
      {children}
    </div>
  );
}
