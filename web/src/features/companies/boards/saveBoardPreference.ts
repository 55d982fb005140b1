import { companyApi } from "../api/companyApi";
import type { BoardPreferenceBody } from "../api/companyTypes";

/**
 * PUTs to the known preference, else POSTs a new one. Answers the id the next save must PUT to:
 * the created one's, read again when the POST answers without it, so no second preference is added.
 */
export async function saveBoardPreference(
  companyId: number,
  preferenceId: number | null,
  body: BoardPreferenceBody,
): Promise<number | null> {
  if (preferenceId !== null) {
    await companyApi.updateBoardPreference(preferenceId, body);
    return preferenceId;
  }
  const created = await companyApi.createBoardPreference(companyId, body);
  if (typeof created?.id === "number") return created.id;
  const [first] = await companyApi.boardPreferences(companyId);
  return first?.id ?? null;
}

/** The body sent for a chosen default board ("none" or an id as text) and visible boards. */
export const preferenceBody = (defaultBoard: string, visibleBoards: number[]): BoardPreferenceBody => ({
  default_board: defaultBoard === "none" || defaultBoard === "" ? null : Number(defaultBoard),
  visible_boards: visibleBoards,
});
