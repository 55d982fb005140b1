import { Plus, X } from "lucide-react";
import { Button } from "@/components/ui/button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "@/components/ui/card";
import type { SimpleMember } from "./ptoServiceTypes";

interface EmailListSectionProps {
  title: string;
  description: string;
  emptyText: string;
  addLabel: string;
  emails: string[];
  members: SimpleMember[];
  onRemove: (email: string) => void;
  onAdd: () => void;
}

export function EmailListSection({ title, description, emptyText, addLabel, emails, members, onRemove, onAdd }: EmailListSectionProps) {
  const nameOf = (email: string) => members.find((member) => member.email === email)?.name ?? email;
  return (
    <Card>
      <CardHeader>
        <CardTitle>{title}</CardTitle>
        <CardDescription>{description}</CardDescription>
      </CardHeader>
      <CardContent className="grid gap-2">
        {emails.length === 0 ? (
          <p className="text-sm text-muted-foreground">{emptyText}</p>
        ) : (
          <ul className="grid gap-1">
            {emails.map((email) => (
              <li key={email} className="flex items-center justify-between rounded-md border px-2 py-1 text-sm">
                <span>
                  {nameOf(email)} <span className="text-muted-foreground">({email})</span>
                </span>
                <Button variant="ghost" size="icon" aria-label={`Remove ${email}`} onClick={() => onRemove(email)}>
                  <X />
                </Button>
              </li>
            ))}
          </ul>
        )}
        <Button variant="outline" className="justify-self-start" onClick={onAdd}>
          <Plus /> {addLabel}
        </Button>
      </CardContent>
    </Card>
  );
}
