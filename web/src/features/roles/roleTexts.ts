import type { CustomRole, RoleType } from "./types";

export interface RoleTexts {
  title: string;
  loadFailed: string;
  createButton: string;
  emptyTitle: string;
  emptyText: string;
  createFirst: string;
  badge: string;
  createDescription: string;
  namePlaceholder: string;
  descriptionPlaceholder: string;
  createSubmit: string;
  editTitle: string;
  editDescription: string;
  deleteTitle: string;
  deleteQuestionEnd: string;
  deleteRemovesFrom: string;
  toastSubject: string;
  permissionsTitle: string;
  permissionsIntro: string;
  people: string;
}

/** Every text of the roles pages that differs between client and member roles. */
export const ROLE_TEXTS: Record<RoleType, RoleTexts> = {
  CLIENT: {
    title: "Client Roles",
    loadFailed: "Failed to load custom roles",
    createButton: "Create Client Role",
    emptyTitle: "No Client Roles Yet",
    emptyText: "Create custom client roles to give clients specific sets of permissions.",
    createFirst: "Create First Client Role",
    badge: "Client Role",
    createDescription: "Create a custom client role with specific permissions that can be assigned to users.",
    namePlaceholder: "e.g., Support Manager",
    descriptionPlaceholder: "Describe what this role is for...",
    createSubmit: "Create Role",
    editTitle: "Edit Client Role",
    editDescription: "Update this client role's basic information.",
    deleteTitle: "Delete Client Role",
    deleteQuestionEnd: " client role? This action cannot be undone.",
    deleteRemovesFrom: "Remove it from all clients it's currently assigned to",
    toastSubject: "Role ",
    permissionsTitle: "Edit Client Role Permissions",
    permissionsIntro: "Customize which permissions are granted to clients with the ",
    people: "client",
  },
  MEMBER: {
    title: "Member Roles",
    loadFailed: "Failed to load member roles",
    createButton: "Create Member Role",
    emptyTitle: "No Member Roles Yet",
    emptyText: "Create custom member roles to give members specific sets of permissions.",
    createFirst: "Create First Member Role",
    badge: "Member Role",
    createDescription: "Create a custom member role with specific permissions that can be assigned to users.",
    namePlaceholder: "e.g., Technical Support",
    descriptionPlaceholder: "Describe what this member role is for...",
    createSubmit: "Create Member Role",
    editTitle: "Edit Member Role",
    editDescription: "Update this member role's basic information.",
    deleteTitle: "Delete Member Role",
    deleteQuestionEnd: " role? This action cannot be undone.",
    deleteRemovesFrom: "Remove it from all members it's currently assigned to",
    toastSubject: "Member role ",
    permissionsTitle: "Edit Member Role Permissions",
    permissionsIntro: "Customize which permissions are granted to members with the ",
    people: "member",
  },
};

/** What the create, edit and permission dialogs of a roles page are given. */
export interface RoleDialogProps<R extends CustomRole | null> {
  roleType: RoleType;
  texts: RoleTexts;
  role: R;
  onClose: () => void;
  onSaved: () => void;
}
