import { toast } from "sonner";
import { useLicenseBilling } from "./LicenseBillingProvider";
import { NO_MANAGE_PERMISSION_TEXT } from "./permissions";
import { remoteAccessApi } from "./remoteAccessApi";
import { useUserComputerAssignments } from "./useUserComputerAssignments";
import type { RemoteComputersData } from "./useRemoteComputers";

/** Removing a user from a computer, with every cache that depends on it brought up to date. */
export function useAssignmentChanges(data: RemoteComputersData) {
  const billing = useLicenseBilling();
  const { refreshAssignments } = useUserComputerAssignments();

  const afterChange = () => {
    billing.refreshBillingSummary();
    void refreshAssignments();
  };

  const removeUser = async (computerId: number, userId: number): Promise<boolean> => {
    if (!data.canManage) {
      toast.error(NO_MANAGE_PERMISSION_TEXT);
      return false;
    }
    try {
      await remoteAccessApi.removeUser(computerId, userId);
    } catch (error) {
      console.error("Error removing user:", error);
      toast.error("Failed to remove user from computer");
      return false;
    }
    data.reloadComputers();
    void data.loadReleasedLicenses();
    afterChange();
    return true;
  };

  return { billing, afterChange, removeUser };
}
