import type { PsaAgreementAddition } from "../api/companyTypes";

/** A PSA addition's name: its description, else its product's name. */
export const additionName = (addition: PsaAgreementAddition) => addition.description || addition.product?.name || "";

/** The name of the addition with this id among loaded lists; null when none holds it. */
export function findAdditionName(lists: PsaAgreementAddition[][], additionId: string): string | null {
  for (const list of lists) {
    const found = list.find((addition) => String(addition.id) === additionId);
    if (found) return additionName(found);
  }
  return null;
}
