import { useState } from "react";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Tooltip } from "@/components/ui/tooltip";
import type { TemplateFields } from "./chatApi";

interface Props {
  initial: TemplateFields;
  /** A public template stays public. */
  lockPublic: boolean;
  submitText: string;
  publicLabel: string;
  onSubmit: (fields: TemplateFields) => void;
  onCancel: () => void;
  busy: boolean;
}

export function TemplateForm({ initial, lockPublic, submitText, publicLabel, onSubmit, onCancel, busy }: Props) {
  const [fields, setFields] = useState(initial);
  const ready = fields.shortcut.trim() !== "" && fields.message.trim() !== "";
  const publicBox = (
    <label className="flex items-center gap-2 text-sm">
      <input
        type="checkbox"
        checked={fields.is_public}
        disabled={lockPublic}
        onChange={(event) => setFields({ ...fields, is_public: event.target.checked })}
      />
      {publicLabel}
    </label>
  );
  return (
    <form
      className="flex flex-col gap-3"
      onSubmit={(event) => {
        event.preventDefault();
        if (ready) onSubmit(fields);
      }}
    >
      <div className="flex flex-col gap-1">
        <Label htmlFor="template-shortcut">Shortcut</Label>
        <Input
          id="template-shortcut"
          placeholder="Shortcut (without !)"
          value={fields.shortcut}
          onChange={(event) => setFields({ ...fields, shortcut: event.target.value })}
        />
      </div>
      {lockPublic ? (
        <Tooltip label="Public templates cannot be made private" side="top">
          <span className="w-fit">{publicBox}</span>
        </Tooltip>
      ) : (
        publicBox
      )}
      <div className="flex flex-col gap-1">
        <Label htmlFor="template-message">Message</Label>
        <textarea
          id="template-message"
          placeholder="Message content"
          rows={3}
          value={fields.message}
          onChange={(event) => setFields({ ...fields, message: event.target.value })}
          className="rounded-md border bg-transparent px-3 py-2 text-sm"
        />
      </div>
      <div className="flex justify-end gap-2">
        <Button type="button" variant="outline" onClick={onCancel}>
          Cancel
        </Button>
        <Button type="submit" disabled={!ready || busy}>
          {submitText}
        </Button>
      </div>
    </form>
  );
}
