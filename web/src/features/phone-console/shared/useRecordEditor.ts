import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";

export interface RecordEditorOptions<Stored, Form> {
  /** The record's id; null while creating one. */
  id: number | null;
  /** Names the record in the toasts: "agent", "queue". */
  noun: string;
  blank: Form;
  formOf: (record: Stored) => Form;
  load: (id: number) => Promise<Stored | null>;
  /** Creates the record and answers its new id. */
  create: (form: Form) => Promise<number | string>;
  update: (id: number, form: Form) => Promise<Stored | null>;
  onCreated: (id: number | string) => void;
}

const capitalised = (text: string) => text[0].toUpperCase() + text.slice(1);

/** A console record being viewed, edited or created: its stored copy, the form, the edit toggle, the save and the delete question. */
export function useRecordEditor<Stored, Form>({
  id,
  noun,
  blank,
  formOf,
  load,
  create,
  update,
  onCreated,
}: RecordEditorOptions<Stored, Form>) {
  const creating = id === null;
  const [stored, setStored] = useState<Stored | null>(null);
  const [form, setForm] = useState<Form>(blank);
  const [loading, setLoading] = useState(!creating);
  const [editing, setEditing] = useState(creating);
  const [saving, setSaving] = useState(false);
  const [confirmDelete, setConfirmDelete] = useState(false);

  const show = useCallback(
    (record: Stored | null) => {
      setStored(record);
      if (record) setForm(formOf(record));
    },
    [formOf],
  );

  useEffect(() => {
    if (id === null) return;
    setLoading(true);
    load(id)
      .then(show)
      .catch(() => toast.error(`Error loading ${noun}. Please try again.`))
      .finally(() => setLoading(false));
  }, [id, load, show, noun]);

  const change = (changes: Partial<Form>) => setForm((current) => ({ ...current, ...changes }));

  /** Leaving edit mode puts the stored values back. */
  const toggleEditing = () => {
    if (editing && stored) setForm(formOf(stored));
    setEditing(!editing);
  };

  const save = async () => {
    setSaving(true);
    try {
      if (id === null) {
        const createdId = await create(form);
        toast.success(`${capitalised(noun)} created successfully!`);
        setEditing(false);
        onCreated(createdId);
      } else {
        show(await update(id, form));
        toast.success(`${capitalised(noun)} saved successfully!`);
        setEditing(false);
      }
    } catch {
      toast.error(`Error ${creating ? "creating" : "saving"} ${noun}. Please try again.`);
    } finally {
      setSaving(false);
    }
  };

  return {
    creating,
    stored,
    form,
    setForm,
    change,
    loading,
    editing,
    toggleEditing,
    saving,
    save,
    confirmDelete,
    setConfirmDelete,
  };
}
