import { Label } from "@/components/ui/label";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { additionName } from "./additionNames";
import type { useAgreementMapping } from "./useAgreementMapping";

type Mapping = ReturnType<typeof useAgreementMapping>;

/** The choice of a PSA agreement addition for each of the company's licence lines. */
export function AgreementSection({ mapping }: { mapping: Mapping }) {
  const { lines, agreements, chosenAgreement, options, loadingOptions } = mapping;
  const placeholder = loadingOptions ? "Loading..." : chosenAgreement === null ? "Select an agreement first" : "No additions found";

  return (
    <section className="grid gap-3 rounded-md border p-3">
      <div>
        <h4 className="font-medium">ConnectWise Integration</h4>
        <p className="text-xs text-muted-foreground">Select which ConnectWise agreement additions to use for each license type</p>
      </div>
      {mapping.loadingLines ? (
        <p className="text-sm text-muted-foreground">Loading agreement additions...</p>
      ) : lines.length === 0 ? (
        <p className="text-sm text-muted-foreground">No agreement additions found for this company</p>
      ) : (
        <>
          <div className="grid gap-1.5">
            <Label htmlFor="agreement">Agreement:</Label>
            <select
              id="agreement"
              className="h-9 rounded-md border bg-transparent px-2 text-sm"
              value={chosenAgreement === null ? "none" : String(chosenAgreement)}
              onChange={(event) => mapping.chooseAgreement(event.target.value === "none" ? null : Number(event.target.value))}
            >
              <option value="none">None</option>
              {agreements.map((agreement) => (
                <option key={agreement.id} value={String(agreement.id)}>
                  {agreement.name} ({agreement.type?.name ?? ""})
                </option>
              ))}
            </select>
          </div>
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>License Type</TableHead>
                <TableHead>Current Quantity</TableHead>
                <TableHead>ConnectWise Addition</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {lines.map((line) => {
                const choice = mapping.choiceOf(line.id);
                const listed = choice && options.some((addition) => String(addition.id) === choice.additionId);
                return (
                  <TableRow key={line.id}>
                    <TableCell>{line.product_name}</TableCell>
                    <TableCell>{line.current_quantity}</TableCell>
                    <TableCell>
                      <select
                        aria-label={`ConnectWise Addition for ${line.product_name}`}
                        className="h-8 w-full rounded-md border bg-transparent px-2 text-sm"
                        value={choice?.additionId ?? ""}
                        onChange={(event) => mapping.choose(line.id, event.target.value)}
                      >
                        <option value="" disabled>
                          Select addition
                        </option>
                        {choice && !listed && (
                          <option value={choice.additionId} disabled>
                            {choice.name}
                          </option>
                        )}
                        {options.length === 0 ? (
                          <option value="placeholder" disabled>
                            {placeholder}
                          </option>
                        ) : (
                          options.map((addition) => (
                            <option key={addition.id} value={String(addition.id)}>
                              {additionName(addition)} (Qty: {addition.quantity})
                            </option>
                          ))
                        )}
                      </select>
                    </TableCell>
                  </TableRow>
                );
              })}
            </TableBody>
          </Table>
        </>
      )}
    </section>
  );
}
