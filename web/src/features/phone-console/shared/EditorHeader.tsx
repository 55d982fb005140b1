import type { ReactNode } from "react";
import { Button } from "@/components/ui/button";
import { CardDescription, CardHeader, CardTitle } from "@/components/ui/card";

interface Props {
  /** May carry a badge after the words. */
  title: ReactNode;
  description: ReactNode;
  /** The card's buttons, at the right. */
  children?: ReactNode;
}

/** The head of an editor card: its title and description, with its buttons beside them. */
export function EditorHeader({ title, description, children }: Props) {
  return (
    <CardHeader className="flex-row flex-wrap items-start justify-between gap-2">
      <div className="space-y-1">
        <CardTitle className="flex items-center gap-2">{title}</CardTitle>
        <CardDescription>{description}</CardDescription>
      </div>
      {children}
    </CardHeader>
  );
}

/** Switches a stored record's editor between reading and editing. */
export function EditToggle({ editing, onClick }: { editing: boolean; onClick: () => void }) {
  return (
    <Button variant="outline" onClick={onClick}>
      {editing ? "Cancel Edit" : "Edit"}
    </Button>
  );
}
