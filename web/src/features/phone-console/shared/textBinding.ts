import type { ChangeEvent } from "react";

type TextKey<Form> = { [Key in keyof Form]: Form[Key] extends string ? Key : never }[keyof Form];

/** Binds text inputs to the string fields of an editor's form: the value, the lock and the change. */
export function textBinding<Form>(form: Form, change: (changes: Partial<Form>) => void, locked: boolean) {
  return (key: TextKey<Form>) => ({
    value: form[key] as string,
    readOnly: locked,
    onChange: (event: ChangeEvent<HTMLInputElement>) => change({ [key]: event.target.value } as Partial<Form>),
  });
}
