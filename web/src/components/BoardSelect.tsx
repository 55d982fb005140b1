import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";

/** A PSA service board. */
export interface Board {
  id: number;
  name: string;
  inactive?: boolean;
}

interface BoardSelectProps {
  boards: Board[];
  /** The chosen board's id as text; "" or undefined while none is chosen. */
  value: string | undefined;
  onChange: (id: string) => void;
  placeholder: string;
  /** The trigger's name where no label element names it. */
  label?: string;
  id?: string;
}

export function BoardSelect({ boards, value, onChange, placeholder, label, id }: BoardSelectProps) {
  return (
    <Select value={value} onValueChange={onChange}>
      <SelectTrigger id={id} aria-label={label}>
        <SelectValue placeholder={placeholder} />
      </SelectTrigger>
      <SelectContent>
        {boards.map((board) => (
          <SelectItem key={board.id} value={String(board.id)}>
            {board.name}
          </SelectItem>
        ))}
      </SelectContent>
    </Select>
  );
}
