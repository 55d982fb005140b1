import { useRef, useState } from "react";
import { toast } from "sonner";
import { replyText } from "@/lib/api/replyText";
import type { Company } from "../api/companyTypes";
import { peopleApi } from "./peopleApi";
import { RemoteAccessWarning, type WarningSubject } from "./RemoteAccessWarning";

const UNEXPECTED = "An unexpected error occurred.";

/** Assigning users to devices and removing them, with the warning while remote access is off. */
export function useAssignment(company: Pick<Company, "name" | "remote_access">) {
  const [busy, setBusy] = useState(false);
  const [subject, setSubject] = useState<WarningSubject | null>(null);
  const answer = useRef<((goOn: boolean) => void) | null>(null);

  /** True when the assignment may go on: at once with remote access, else after "Assign Anyway". */
  const confirm = (userName: string, deviceName: string): Promise<boolean> => {
    if (company.remote_access) return Promise.resolve(true);
    setSubject({ userName, deviceName });
    return new Promise((resolve) => {
      answer.current = resolve;
    });
  };
  const onAnswer = (goOn: boolean) => {
    setSubject(null);
    answer.current?.(goOn);
    answer.current = null;
  };

  const run = async (call: () => Promise<{ success?: boolean; message?: string }>, done: string, failed: string) => {
    setBusy(true);
    try {
      const result = await call();
      if (result.success) {
        toast.success(done);
        return true;
      }
      toast.error(result.message || failed);
    } catch (error) {
      toast.error(`${failed}: ${replyText(error, UNEXPECTED, ["detail"])}`);
    } finally {
      setBusy(false);
    }
    return false;
  };

  return {
    busy,
    confirm,
    assign: async (deviceId: number, deviceName: string, userId: number, userName: string) =>
      (await confirm(userName, deviceName)) &&
      run(() => peopleApi.assign(deviceId, userId), "User assigned successfully", "Failed to assign user"),
    /** Assigns without asking; for callers that asked already. */
    assignConfirmed: (deviceId: number, userId: number) =>
      run(() => peopleApi.assign(deviceId, userId), "User assigned successfully", "Failed to assign user"),
    remove: (deviceId: number, userId: number) =>
      run(() => peopleApi.unassign(deviceId, userId), "User removed successfully", "Failed to remove user"),
    warning: <RemoteAccessWarning companyName={company.name} subject={subject} onAnswer={onAnswer} />,
  };
}
