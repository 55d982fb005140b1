type Reply = Record<string, unknown>;

/**
 * The support area's `timeZestApi`, handed to the page by its route: the TimeZest settings calls
 * belong to that object, so this page never builds them itself.
 */
export interface TimeZestOperations {
  getConfig(): Promise<Reply>;
  updateConfig(config: Reply): Promise<Reply>;
  deleteConfig(): Promise<Reply>;
  getTeams(params?: Reply): Promise<Reply>;
  getAgents(params?: Reply): Promise<Reply>;
  getBoardMappings(params?: Reply): Promise<Reply>;
  updateBoardMapping(boardId: number, teamId: string | number | null): Promise<Reply>;
  sync(): Promise<Reply>;
}

export interface BoardMapping {
  board_id: number;
  board_name: string;
  timezest_team_id: string | null;
  timezest_team_name: string | null;
}

export interface TimeZestTeam {
  timezest_id: string;
  internal_name: string;
  external_name?: string | null;
  team_type: string;
}

export interface TimeZestAgent {
  timezest_id: string;
  name: string;
  email: string;
  role: string;
}

/** The badge text of a team type; narrow screens get the short forms. */
export function teamTypeText(type: string, narrow: boolean): string {
  if (!narrow) return type;
  if (type.includes("timezest/team")) return "TZ Team";
  if (type.includes("connectwise/service")) return "CW Service";
  if (type.includes("connectwise/project")) return "CW Project";
  return type.slice(type.lastIndexOf("/") + 1) || type;
}

export function teamTypeColour(type: string): string {
  if (type.includes("timezest")) return "border-blue-400 bg-blue-50 text-blue-700 dark:bg-blue-950 dark:text-blue-300";
  if (type.includes("connectwise/service")) return "border-purple-400 bg-purple-50 text-purple-700 dark:bg-purple-950 dark:text-purple-300";
  if (type.includes("connectwise/project")) return "border-green-400 bg-green-50 text-green-700 dark:bg-green-950 dark:text-green-300";
  return "bg-muted text-muted-foreground";
}

export const syncSummary = (reply: Reply) =>
  `Synced successfully! Teams: ${reply.teams_created} created, ${reply.teams_updated} updated. Agents: ${reply.agents_created} created, ${reply.agents_updated} updated, ${reply.agents_matched} matched.`;
