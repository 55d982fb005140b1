import { useEffect, useState } from "react";
import { ReactFlowProvider } from "@xyflow/react";
import { PlusIcon } from "lucide-react";
import { Button } from "@/components/ui/button";
import { cn } from "@/lib/utils";
import { FlowEditor } from "./components/FlowEditor";

const WORKFLOWS = ["Main Office Hours", "After Hours"];

/** The visual flow editor; the workflow list and its buttons are placeholders without behaviour. */
export function AutoflowPage() {
  const [shown, setShown] = useState(false);
  useEffect(() => {
    const timer = setTimeout(() => setShown(true), 50);
    return () => clearTimeout(timer);
  }, []);
  return (
    <div className={cn("flex h-[calc(100vh-10rem)] gap-4 p-4 transition-opacity duration-500", shown ? "opacity-100" : "opacity-0")}>
      <aside className="flex w-[250px] shrink-0 flex-col gap-3">
        <Button type="button" variant="outline">
          <PlusIcon className="size-4" />
          New Workflow
        </Button>
        <ul className="grid gap-1 text-sm">
          {WORKFLOWS.map((name, index) => (
            <li key={name}>
              <button
                type="button"
                aria-current={index === 0}
                className={cn("w-full rounded-md px-3 py-2 text-left", index === 0 && "bg-accent font-medium")}
              >
                {name}
              </button>
            </li>
          ))}
        </ul>
      </aside>
      <section className="flex min-w-0 flex-1 flex-col overflow-hidden rounded-lg border" aria-label="Autoflow">
        <ReactFlowProvider>
          <FlowEditor />
        </ReactFlowProvider>
      </section>
    </div>
  );
}
