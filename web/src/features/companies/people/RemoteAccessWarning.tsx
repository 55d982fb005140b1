import { TriangleAlert } from "lucide-react";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
} from "@/components/ui/alert-dialog";

export interface WarningSubject {
  userName: string;
  deviceName: string;
}

interface Props {
  companyName: string;
  subject: WarningSubject | null;
  onAnswer: (goOn: boolean) => void;
}

/** Asks before an assignment while the company's remote access is off. */
export function RemoteAccessWarning({ companyName, subject, onAnswer }: Props) {
  return (
    <AlertDialog open={subject !== null} onOpenChange={(open) => !open && onAnswer(false)}>
      <AlertDialogContent>
        <AlertDialogTitle className="flex items-center gap-2">
          <TriangleAlert className="size-5 text-amber-500" aria-hidden />
          Remote Access Warning
        </AlertDialogTitle>
        <AlertDialogDescription asChild>
          <div className="grid gap-2 text-sm">
            <p>
              Remote access is currently disabled for <strong>{companyName}</strong>.
            </p>
            <p>
              <strong>{subject?.userName || "User"}</strong> may not be able to access <strong>{subject?.deviceName || "Device"}</strong>{" "}
              remotely without remote access enabled.
            </p>
            <p>You can enable remote access in the company settings if needed.</p>
          </div>
        </AlertDialogDescription>
        <div className="flex justify-end gap-2">
          <AlertDialogCancel onClick={() => onAnswer(false)}>Cancel</AlertDialogCancel>
          <AlertDialogAction onClick={() => onAnswer(true)}>Assign Anyway</AlertDialogAction>
        </div>
      </AlertDialogContent>
    </AlertDialog>
  );
}
