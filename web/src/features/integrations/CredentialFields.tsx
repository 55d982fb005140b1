import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { SecretInput } from "@/components/ui/secret-input";

export interface CredentialField<K extends string> {
  key: K;
  label: string;
  placeholder?: string;
  secret?: boolean;
}

interface CredentialFieldsProps<K extends string> {
  idPrefix: string;
  fields: CredentialField<K>[];
  values: Record<K, string>;
  onChange: (key: K, value: string) => void;
  /** A message under a field, when it has one. */
  errorOf?: (key: K) => string | undefined;
}

/** The required text fields of a connection; secret ones are masked behind the eye button. */
export function CredentialFields<K extends string>({ idPrefix, fields, values, onChange, errorOf }: CredentialFieldsProps<K>) {
  return fields.map((field) => {
    const Field = field.secret ? SecretInput : Input;
    const error = errorOf?.(field.key);
    return (
      <div key={field.key} className="space-y-1.5">
        <Label htmlFor={`${idPrefix}-${field.key}`}>{field.label}</Label>
        <Field
          id={`${idPrefix}-${field.key}`}
          required
          placeholder={field.placeholder}
          value={values[field.key]}
          onChange={(event) => onChange(field.key, event.target.value)}
        />
        {error && <p className="text-sm text-destructive">{error}</p>}
      </div>
    );
  });
}
