import { useEffect } from "react";
import { Controller, useForm } from "react-hook-form";
import { toast } from "sonner";
import { useAppDispatch, useAppSelector } from "@/lib/store";
import {
  AlertDialog,
  AlertDialogAction,
  AlertDialogCancel,
  AlertDialogContent,
  AlertDialogDescription,
  AlertDialogTitle,
  AlertDialogTrigger,
} from "@/components/ui/alert-dialog";
import { Button } from "@/components/ui/button";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "@/components/ui/dialog";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Badge } from "@/components/ui/badge";
import { accountApi, cachedPhoneKey, endLocalSession } from "@/features/auth";
import { setCredentials } from "@/lib/session/authSlice";
import type { User } from "@/lib/session/types";
import { initialsOf } from "@/lib/utils";
import { decideProfileSave, type ProfileForm } from "./profileChanges";
import { accountRole, formatPhone, phoneDigits, roleBadge } from "./phoneNumber";

interface ProfileDialogProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

function profileDefaults(user: User | null): ProfileForm {
  return {
    first_name: user?.first_name ?? "",
    last_name: user?.last_name ?? "",
    phone_number: phoneDigits(user?.phone_number ?? ""),
  };
}

export function ProfileDialog({ open, onOpenChange }: ProfileDialogProps) {
  const dispatch = useAppDispatch();
  const user = useAppSelector((state) => state.auth.user);
  const companies = useAppSelector((state) => state.auth.companies);
  const form = useForm<ProfileForm>({ defaultValues: profileDefaults(user) });
  const { reset, formState } = form;

  useEffect(() => {
    if (open) reset(profileDefaults(user));
  }, [open, user, reset]);

  if (!user) return null;
  const guest = user.role === "GUEST";
  const company = companies.find((entry) => entry.is_primary)?.name ?? user.company_name;

  const save = form.handleSubmit(async (values) => {
    const decision = decideProfileSave(user, values);
    if (decision.kind === "invalid-phone") {
      toast.error("Invalid phone number. Please enter 10 digits.");
      return;
    }
    if (decision.kind === "nothing") {
      toast.info(decision.message);
      onOpenChange(false);
      return;
    }
    try {
      const updated = await accountApi.updateMe(decision.changes);
      dispatch(setCredentials({ user: updated }));
      onOpenChange(false);
      toast.success("Profile updated successfully!");
    } catch (error) {
      console.error("Failed to update profile:", error);
      toast.error("Failed to update profile. Please try again.");
    }
  });

  const deleteAccount = async () => {
    try {
      await accountApi.deleteMe();
    } catch (error) {
      console.error("Failed to delete account:", error);
      toast.error("Failed to delete account. Please try again.");
      return;
    }
    const key = cachedPhoneKey(user);
    if (key) localStorage.removeItem(key);
    toast.success("Account deleted successfully!");
    // A deleted account keeps nothing: the full sign-out, tokens included.
    await endLocalSession();
  };

  return (
    <Dialog open={open} onOpenChange={onOpenChange}>
      <DialogContent>
        <DialogHeader>
          <DialogTitle>Profile Settings</DialogTitle>
          <DialogDescription>Manage your personal information and account settings</DialogDescription>
        </DialogHeader>
        <div className="flex items-center gap-3">
          <span className="flex size-12 items-center justify-center rounded-full bg-muted text-lg font-semibold">
            {initialsOf(user.first_name) || "??"}
          </span>
          <Badge>{roleBadge(user.role)}</Badge>
        </div>
        <form id="profile-form" onSubmit={save} className="grid gap-3">
          <h4 className="text-sm font-semibold">Personal Information</h4>
          <div className="grid grid-cols-2 gap-3">
            <div className="grid gap-1">
              <Label htmlFor="first_name">First Name</Label>
              <Input id="first_name" {...form.register("first_name")} />
            </div>
            <div className="grid gap-1">
              <Label htmlFor="last_name">Last Name</Label>
              <Input id="last_name" {...form.register("last_name")} />
            </div>
          </div>
          {!guest && (
            <>
              <h4 className="text-sm font-semibold">Contact Information</h4>
              <div className="grid gap-1">
                <Label htmlFor="phone_number">Phone Number</Label>
                <Controller
                  control={form.control}
                  name="phone_number"
                  render={({ field }) => (
                    <Input
                      id="phone_number"
                      inputMode="tel"
                      value={formatPhone(field.value)}
                      onChange={(event) => field.onChange(phoneDigits(event.target.value))}
                    />
                  )}
                />
              </div>
            </>
          )}
          <h4 className="text-sm font-semibold">Account Details</h4>
          <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 text-sm">
            <dt className="text-muted-foreground">Email Address</dt>
            <dd>{user.email || "Not specified"}</dd>
            {company && (
              <>
                <dt className="text-muted-foreground">Company</dt>
                <dd>{company}</dd>
              </>
            )}
            <dt className="text-muted-foreground">Account Role</dt>
            <dd>{accountRole(user.role)}</dd>
          </dl>
        </form>
        <DialogFooter className="justify-between">
          <AlertDialog>
            <AlertDialogTrigger asChild>
              <Button variant="destructive">Delete Account</Button>
            </AlertDialogTrigger>
            <AlertDialogContent>
              <AlertDialogTitle>Are you absolutely sure?</AlertDialogTitle>
              <AlertDialogDescription>
                This action cannot be undone. This will permanently delete your account and remove your data from our servers.
              </AlertDialogDescription>
              <div className="flex justify-end gap-2">
                <AlertDialogCancel>Cancel</AlertDialogCancel>
                <AlertDialogAction onClick={() => void deleteAccount()}>Delete</AlertDialogAction>
              </div>
            </AlertDialogContent>
          </AlertDialog>
          <Button type="submit" form="profile-form" disabled={!formState.isDirty || formState.isSubmitting}>
            {formState.isSubmitting ? "Saving..." : "Save Changes"}
          </Button>
        </DialogFooter>
      </DialogContent>
    </Dialog>
  );
}
