import { isAxiosError } from "axios";
import apiClient from "@/lib/api/apiClient";
import { checkedReply } from "@/lib/api/checkReply";
import { agentsReply, boardMappingsReply, configReply, schedulingReply, syncReply, teamsReply } from "./timeZestReplies";

export interface SchedulingReply {
  success: boolean;
  scheduling_url?: string;
  error?: string;
}

/** The reply's own `error` when the back end sent one, else the given text. */
function failure<T extends object>(error: unknown, log: string, text: string, fields: T): T & { success: false; error: string } {
  console.error(log, error);
  const sent = isAxiosError<{ error?: string }>(error) ? error.response?.data?.error : undefined;
  return { ...fields, success: false, error: sent || text };
}

/** TimeZest: configuration, teams, agents, board mappings and scheduling requests. */
export const timeZestApi = {
  async getConfig() {
    try {
      return await checkedReply(configReply, apiClient.get("/timezest/config"));
    } catch (error) {
      console.error("Failed to fetch TimeZest config:", error);
      throw new Error("Failed to load TimeZest configuration", { cause: error });
    }
  },
  async updateConfig(config: Record<string, unknown>) {
    try {
      return await checkedReply(configReply, apiClient.post("/timezest/config", config));
    } catch (error) {
      return failure(error, "Failed to update TimeZest config:", "Failed to update TimeZest configuration", { api_url: "", api_key: "" });
    }
  },
  async deleteConfig() {
    try {
      return await checkedReply(configReply, apiClient.delete("/timezest/config"));
    } catch (error) {
      return failure(error, "Failed to delete TimeZest config:", "Failed to delete TimeZest configuration", {});
    }
  },
  async getTeams(params: Record<string, unknown> = {}) {
    try {
      return await checkedReply(teamsReply, apiClient.get("/timezest/teams", { params }));
    } catch (error) {
      return failure(error, "Failed to fetch TimeZest teams:", "Failed to load TimeZest teams", { teams: [] });
    }
  },
  async sync() {
    try {
      return await checkedReply(syncReply, apiClient.post("/timezest/sync"));
    } catch (error) {
      const zero = { teams_created: 0, teams_updated: 0, teams_deleted: 0, total_teams: 0 };
      const agents = { agents_created: 0, agents_updated: 0, agents_deleted: 0, agents_matched: 0, total_agents: 0 };
      return failure(error, "Failed to sync TimeZest data:", "Failed to sync TimeZest data", { ...zero, ...agents });
    }
  },
  async getAgents(params: Record<string, unknown> = {}) {
    try {
      return await checkedReply(agentsReply, apiClient.get("/timezest/agents", { params }));
    } catch (error) {
      return failure(error, "Failed to fetch TimeZest agents:", "Failed to load TimeZest agents", { agents: [] });
    }
  },
  async getBoardMappings(params: Record<string, unknown> = {}) {
    try {
      return await checkedReply(boardMappingsReply, apiClient.get("/timezest/board-mappings", { params }));
    } catch (error) {
      return failure(error, "Failed to fetch board mappings:", "Failed to load board mappings", { mappings: [] });
    }
  },
  async updateBoardMapping(boardId: number | string, teamId: number | string) {
    try {
      return await checkedReply(configReply, apiClient.post("/timezest/board-mappings", { board_id: boardId, timezest_team_id: teamId }));
    } catch (error) {
      return failure(error, "Failed to update board mapping:", "Failed to update board mapping", {});
    }
  },
  async createSchedulingRequest(ticketId: number | string): Promise<SchedulingReply> {
    try {
      return await checkedReply(schedulingReply, apiClient.post("/timezest/scheduling-requests", { ticket_id: ticketId }));
    } catch (error) {
      return failure(error, "Failed to create scheduling request:", "Failed to create scheduling request", {});
    }
  },
};
