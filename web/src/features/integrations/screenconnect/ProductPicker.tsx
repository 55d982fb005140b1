import { useEffect, useState } from "react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Spinner } from "@/components/ui/spinner";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { screenConnectApi, type PsaProduct } from "./screenConnectApi";

const DEBOUNCE_MS = 500;
const MIN_CHARACTERS = 3;

function useProductSearch(text: string) {
  const [results, setResults] = useState<PsaProduct[]>([]);
  const [searching, setSearching] = useState(false);
  useEffect(() => {
    // Shorter texts ask nothing and leave the last results in place.
    if (text.length < MIN_CHARACTERS) return;
    let current = true;
    const timer = setTimeout(() => {
      setSearching(true);
      screenConnectApi
        .searchProducts(text)
        .then((found) => current && setResults(found ?? []))
        .catch((error: unknown) => {
          console.error("Failed to search products:", error);
          toast.error("Failed to search products");
        })
        .finally(() => current && setSearching(false));
    }, DEBOUNCE_MS);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [text]);
  return { results, searching };
}

export function ProductPicker({ product, onChange }: { product: PsaProduct | null; onChange: (product: PsaProduct | null) => void }) {
  const [text, setText] = useState("");
  const { results, searching } = useProductSearch(text);
  if (product) {
    return (
      <div className="space-y-1 rounded-md border p-3 text-sm" aria-label="Selected Product">
        <div className="flex items-center justify-between">
          <p className="font-medium">Selected Product</p>
          <Button size="sm" variant="ghost" onClick={() => onChange(null)}>
            Remove
          </Button>
        </div>
        <p>Name: {product.name}</p>
        {product.identifier && <p>Identifier: {product.identifier}</p>}
        {typeof product.price === "number" && <p>Price: ${product.price.toFixed(2)}</p>}
      </div>
    );
  }
  return (
    <div className="space-y-2">
      <div className="flex items-center gap-2">
        <Input placeholder="Search for a product..." value={text} onChange={(event) => setText(event.target.value)} />
        {searching && <Spinner className="size-4" />}
      </div>
      {results.length > 0 && (
        <>
          <p className="text-xs text-muted-foreground">Found {results.length} products matching your search</p>
          <Select value="" onValueChange={(id) => onChange(results.find((entry) => String(entry.id) === id) ?? null)}>
            <SelectTrigger aria-label="Product">
              <SelectValue placeholder="Select product" />
            </SelectTrigger>
            <SelectContent>
              {results.map((entry) => (
                <SelectItem key={entry.id} value={String(entry.id)}>
                  {entry.name}
                  {entry.identifier ? ` (${entry.identifier})` : ""}
                </SelectItem>
              ))}
            </SelectContent>
          </Select>
        </>
      )}
    </div>
  );
}
