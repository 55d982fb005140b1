import { useRef } from "react";
import { ChevronDownIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/ui/dropdown-menu";

/** "Templates": export the flow as a file, or import one (read as text). */
export function TemplatesMenu({ onExport, onImport }: { onExport: () => void; onImport: (text: string) => void }) {
  const chooser = useRef<HTMLInputElement>(null);
  return (
    <>
      <DropdownMenu>
        <DropdownMenuTrigger asChild>
          <Button variant="outline" size="sm">
            Templates
            <ChevronDownIcon className="size-4" />
          </Button>
        </DropdownMenuTrigger>
        <DropdownMenuContent align="end">
          <DropdownMenuItem onSelect={onExport}>Export Template</DropdownMenuItem>
          <DropdownMenuItem onSelect={() => chooser.current?.click()}>Import Template</DropdownMenuItem>
        </DropdownMenuContent>
      </DropdownMenu>
      <input
        ref={chooser}
        type="file"
        accept=".json"
        className="hidden"
        data-testid="template-file"
        onChange={(event) => {
          const file = event.target.files?.[0];
          event.target.value = "";
          file?.text().then(onImport, (error) => console.error("Error processing template:", error));
        }}
      />
    </>
  );
}
