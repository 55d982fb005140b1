import { http } from "msw";
import type { Board, BulkJobStatus, CompanyRow, CompanyType } from "@/features/boards/boardTypes";
import { json, pageOf, type FakeArea } from "./area";
import { noteBody } from "./state";

/** Board preferences the fake back end holds; `bulkStatuses` answer the status checks in turn, the last one sticks. */
export const boardsBackend = {
  boards: [] as Board[],
  companies: [] as CompanyRow[],
  types: [] as CompanyType[],
  bulkStatuses: [{ is_running: false }] as BulkJobStatus[],
  /** Statuses the job shows once a bulk update is accepted. */
  afterStart: [] as BulkJobStatus[],
  bulkFailure: null as { status: number; body: unknown } | null,
  defaultBoardFailure: null as { status: number; body: unknown } | null,
};

export const makeBoard = (id: number, name = `Board ${id}`): Board => ({ id, name });
export const makeCompanyRow = (id: number, fields: Partial<CompanyRow> = {}): CompanyRow => ({
  id,
  name: `Company ${String(id).padStart(2, "0")}`,
  identifier: `C${id}`,
  default_board_name: "Service",
  ...fields,
});

function nextStatus(): BulkJobStatus {
  const statuses = boardsBackend.bulkStatuses;
  return statuses.length > 1 ? statuses.shift()! : statuses[0];
}

export const boardsArea: FakeArea = {
  reset() {
    Object.assign(boardsBackend, {
      boards: [],
      companies: [],
      types: [],
      bulkStatuses: [{ is_running: false }],
      afterStart: [],
      bulkFailure: null,
      defaultBoardFailure: null,
    });
  },
  handlers(at) {
    return [
      http.get(at("/connectwise/board-preferences/available-boards"), () =>
        boardsBackend.boards.length ? json(boardsBackend.boards) : undefined,
      ),
      http.get(at("/companies/to-exclude"), ({ request }) => {
        const url = new URL(request.url);
        const search = (url.searchParams.get("search") ?? "").toLowerCase();
        return json(
          pageOf(
            boardsBackend.companies.filter((company) => company.name.toLowerCase().includes(search)),
            url,
          ),
        );
      }),
      http.get(at("/companies/types"), () => json(boardsBackend.types)),
      http.get(at("/connectwise/company-board-preferences/bulk-update/status"), () => json(nextStatus())),
      http.post(at("/connectwise/company-board-preferences/bulk-update"), async ({ request }) => {
        await noteBody("/connectwise/company-board-preferences/bulk-update", request);
        if (boardsBackend.bulkFailure) return json(boardsBackend.bulkFailure.body, boardsBackend.bulkFailure.status);
        if (boardsBackend.afterStart.length > 0) boardsBackend.bulkStatuses = [...boardsBackend.afterStart];
        return json({ success: true, message: "" });
      }),
      http.post(at("/companies/update-default-board"), async ({ request }) => {
        const body = (await noteBody("/companies/update-default-board", request)) as { company_ids?: number[] };
        if (boardsBackend.defaultBoardFailure)
          return json(boardsBackend.defaultBoardFailure.body, boardsBackend.defaultBoardFailure.status);
        return json({ success: true, updated_count: body.company_ids?.length ?? boardsBackend.companies.length });
      }),
    ];
  },
};
