import { http } from "msw";
import type { CustomRole, PermissionMap, RoleType } from "@/features/roles/types";
import { json, type FakeArea } from "./area";
import { noteBody } from "./state";

type StoredRole = CustomRole & { role_type: RoleType };

function initialState() {
  return {
    roles: [] as StoredRole[],
    /** Permission maps by custom role id. */
    rolePermissions: {} as Record<number, PermissionMap>,
    defaults: { CLIENT: {}, MEMBER: {} } as Record<RoleType, PermissionMap>,
    /** Maps of the built-in and custom roles by role name ("MEMBER", "CUSTOM_Ops"). */
    byUserType: {} as Record<string, PermissionMap>,
    /** Custom role ids by user uuid. */
    assignments: {} as Record<string, number>,
    nextId: 100,
    failPermissionSave: false,
  };
}

/** Custom roles, their permissions and their holders. */
export const rolesBackend = initialState();

export function addCustomRole(name: string, roleType: RoleType, fields: Partial<CustomRole> = {}): StoredRole {
  const role: StoredRole = {
    id: rolesBackend.nextId++,
    name,
    description: "",
    created_at: "2026-11-02T10:00:00Z",
    role_type: roleType,
    ...fields,
  };
  rolesBackend.roles.push(role);
  return role;
}

const roleById = (id: unknown) => rolesBackend.roles.find((role) => String(role.id) === id);

export const rolesArea: FakeArea = {
  reset() {
    Object.assign(rolesBackend, initialState());
  },
  handlers(at) {
    return [
      http.get(at("/custom-roles"), ({ request }) => {
        const type = new URL(request.url).searchParams.get("role_type");
        return json({ items: rolesBackend.roles.filter((role) => role.role_type === type) });
      }),
      http.post(at("/custom-roles"), async ({ request }) => {
        const body = (await noteBody("/custom-roles", request)) as { name: string; description: string; role_type: RoleType };
        if (rolesBackend.roles.some((role) => role.name === body.name))
          return json({ message: "A role with this name already exists" }, 400);
        addCustomRole(body.name, body.role_type, { description: body.description });
        return json({ success: true });
      }),
      http.get(at("/custom-roles/default-permissions/:type"), ({ params }) =>
        json({ permissions: rolesBackend.defaults[params.type as RoleType] ?? {} }),
      ),
      http.get(at("/custom-roles/:id/permissions"), ({ params }) =>
        json({ permissions: rolesBackend.rolePermissions[Number(params.id)] ?? {} }),
      ),
      http.patch(at("/custom-roles/:id/permissions"), async ({ request, params }) => {
        const body = (await noteBody(`/custom-roles/${params.id}/permissions`, request)) as { permissions: Record<string, boolean> };
        if (rolesBackend.failPermissionSave) return json({ detail: "nope" }, 500);
        const map = rolesBackend.rolePermissions[Number(params.id)] ?? {};
        for (const [code, enabled] of Object.entries(body.permissions)) map[code] = { ...map[code], enabled };
        rolesBackend.rolePermissions[Number(params.id)] = map;
        return json({ success: true });
      }),
      http.patch(at("/custom-roles/:id"), async ({ request, params }) => {
        const body = (await noteBody(`/custom-roles/${params.id}`, request)) as Partial<CustomRole>;
        const role = roleById(params.id);
        if (!role) return json({ message: "Role not found" }, 404);
        Object.assign(role, { name: body.name, description: body.description });
        return json({ success: true });
      }),
      http.delete(at("/custom-roles/:id"), ({ params }) => {
        rolesBackend.roles = rolesBackend.roles.filter((role) => String(role.id) !== params.id);
        return json({ success: true });
      }),
      http.post(at("/custom-roles/users/:uuid/assignments"), async ({ request, params }) => {
        const body = (await noteBody(`/custom-roles/users/${params.uuid}/assignments`, request)) as { custom_role_id: number };
        rolesBackend.assignments[String(params.uuid)] = body.custom_role_id;
        return json({ success: true });
      }),
      http.delete(at("/custom-roles/users/:uuid/assignments/:roleId"), ({ params }) => {
        delete rolesBackend.assignments[String(params.uuid)];
        return json({ success: true });
      }),
      http.get(at("/permissions/by-user-type/:role"), ({ params }) =>
        json({ permissions: rolesBackend.byUserType[String(params.role)] ?? {} }),
      ),
    ];
  },
};
