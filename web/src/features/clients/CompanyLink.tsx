import { useNavigate } from "@tanstack/react-router";

/** The company's name, a link to the companies page when the client has a company record. */
export function CompanyLink({ name, companyId }: { name: string; companyId?: number }) {
  const navigate = useNavigate();
  if (companyId === undefined || companyId === null) return <span>{name}</span>;
  return (
    <button
      type="button"
      className="truncate text-primary underline-offset-2 hover:underline"
      onClick={(event) => {
        event.stopPropagation();
        void navigate({ to: "/dashboard/admin/companies", search: { companyId } as never });
      }}
    >
      {name}
    </button>
  );
}
