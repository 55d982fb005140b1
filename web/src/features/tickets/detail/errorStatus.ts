import { isAxiosError } from "axios";

export const statusOf = (error: unknown) => (isAxiosError(error) ? error.response?.status : undefined);
