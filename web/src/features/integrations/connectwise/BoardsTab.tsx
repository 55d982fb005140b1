import { useState } from "react";
import { Loader2 } from "lucide-react";
import { toast } from "sonner";
import { Button } from "@/components/ui/button";
import { Input } from "@/components/ui/input";
import { Label } from "@/components/ui/label";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/ui/popover";
import { Badge } from "@/components/ui/badge";
import { BoardSelect } from "@/components/BoardSelect";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/ui/select";
import { Switch } from "@/components/ui/switch";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "@/components/ui/table";
import { APP_PRIORITIES, type PsaBoard, type StatusPreference } from "./boardPreferenceTypes";
import { boardPreferencesApi } from "./connectwiseApi";
import { mappedPriority, withMapping } from "./priorityMap";
import { useBoardSettings } from "./useBoardSettings";

function Section({ title, description, children }: { title: string; description: string; children: React.ReactNode }) {
  return (
    <section className="space-y-2" aria-label={title}>
      <div>
        <h3 className="font-medium">{title}</h3>
        <p className="text-sm text-muted-foreground">{description}</p>
      </div>
      {children}
    </section>
  );
}

function VisibleBoardsPicker({
  boards,
  loading,
  chosen,
  onToggle,
}: {
  boards: PsaBoard[];
  loading: boolean;
  chosen: number[];
  onToggle: (id: number) => void;
}) {
  const [search, setSearch] = useState("");
  const shown = boards.filter((board) => board.name.toLowerCase().includes(search.trim().toLowerCase()));
  return (
    <Popover>
      <PopoverTrigger asChild>
        <Button variant="outline" className="w-full justify-start" disabled={loading}>
          {loading ? <Loader2 className="size-4 animate-spin" /> : chosen.length > 0 ? `${chosen.length} boards selected` : "Select boards"}
        </Button>
      </PopoverTrigger>
      <PopoverContent className="w-72 space-y-2 p-2">
        <Input placeholder="Search boards..." value={search} onChange={(event) => setSearch(event.target.value)} />
        <div role="listbox" aria-label="Boards" aria-multiselectable className="max-h-56 overflow-y-auto">
          {shown.length === 0 && <p className="p-2 text-sm text-muted-foreground">{loading ? "Loading..." : "No boards found."}</p>}
          {shown.map((board) => (
            <div
              key={board.id}
              role="option"
              aria-selected={chosen.includes(board.id)}
              tabIndex={0}
              className="cursor-pointer rounded px-2 py-1 text-sm hover:bg-muted aria-selected:font-medium"
              onClick={() => onToggle(board.id)}
              onKeyDown={(event) => event.key === "Enter" && onToggle(board.id)}
            >
              {chosen.includes(board.id) ? "✓ " : ""}
              {board.name}
            </div>
          ))}
        </div>
      </PopoverContent>
    </Popover>
  );
}

function BoardChoice({
  label,
  placeholder,
  boards,
  value,
  onChange,
}: {
  label: string;
  placeholder: string;
  boards: PsaBoard[];
  value: number | null;
  onChange: (id: number) => void;
}) {
  return (
    <BoardSelect
      boards={boards}
      value={value === null ? "" : String(value)}
      onChange={(id) => onChange(Number(id))}
      placeholder={placeholder}
      label={label}
    />
  );
}

export function BoardsTab() {
  const settings = useBoardSettings();
  const { boards, priorities, preferences, setPreferences, loading, statusBoard, statuses, setStatuses, statusesLoading } = settings;
  const [saving, setSaving] = useState(false);
  const toggleVisible = (id: number) =>
    setPreferences({
      ...preferences,
      visible_boards: preferences.visible_boards.includes(id)
        ? preferences.visible_boards.filter((kept) => kept !== id)
        : [...preferences.visible_boards, id],
    });
  const editStatus = (index: number, change: Partial<StatusPreference>) =>
    setStatuses((list) => list.map((status, at) => (at === index ? { ...status, ...change } : status)));

  const save = async () => {
    setSaving(true);
    try {
      await boardPreferencesApi.savePreferences(preferences);
      if (statusBoard !== null && statuses.length > 0) await boardPreferencesApi.saveStatuses(statusBoard, statuses);
      toast.success("Settings saved successfully");
    } catch (error) {
      console.error("Failed to save preferences:", error);
      toast.error("Failed to save settings");
    } finally {
      setSaving(false);
    }
  };

  return (
    <div className="space-y-6">
      <Section title="Default Board" description="Select the default board for new tickets">
        <BoardChoice
          label="Default board"
          placeholder="Select default board"
          boards={boards}
          value={preferences.default_board}
          onChange={(id) => {
            setPreferences({ ...preferences, default_board: id });
            void settings.chooseStatusBoard(id);
          }}
        />
      </Section>
      <Section title="Visible Boards" description="Select which boards should be visible in the ticket list">
        <VisibleBoardsPicker boards={boards} loading={loading} chosen={preferences.visible_boards} onToggle={toggleVisible} />
      </Section>
      <Section title="Status Settings" description="Select a board to configure its status settings">
        <BoardChoice
          label="Status board"
          placeholder="Select a board"
          boards={boards}
          value={statusBoard}
          onChange={(id) => void settings.chooseStatusBoard(id)}
        />
      </Section>
      {statuses.length > 0 && (
        <Section title="Status Configuration" description="">
          <Table>
            <TableHeader>
              <TableRow>
                <TableHead>Display Name</TableHead>
                <TableHead>Original Name</TableHead>
                <TableHead>Selectable</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {statuses.map((status, index) => {
                const name = status.status_detail?.name ?? String(status.status_id);
                return (
                  <TableRow key={status.status_id}>
                    <TableCell>
                      <Input
                        aria-label={`Display name for ${name}`}
                        placeholder="Custom display name"
                        value={status.display_name ?? ""}
                        onChange={(event) => editStatus(index, { display_name: event.target.value })}
                      />
                    </TableCell>
                    <TableCell>
                      <Badge>{name}</Badge>
                    </TableCell>
                    <TableCell>
                      <Switch
                        aria-label={`${name} selectable`}
                        checked={status.user_selectable}
                        onCheckedChange={(checked) => editStatus(index, { user_selectable: checked })}
                      />
                    </TableCell>
                  </TableRow>
                );
              })}
            </TableBody>
          </Table>
        </Section>
      )}
      <Section title="Priority Mapping" description="Map ConnectWise priorities to application priorities">
        <div className="space-y-2">
          {priorities.map((priority) => (
            <div key={priority.id} className="flex items-center justify-between gap-2">
              <Label>{priority.name}</Label>
              <div className="w-48">
                <Select
                  value={mappedPriority(preferences.priority_map, priority.id)}
                  onValueChange={(value) =>
                    setPreferences({ ...preferences, priority_map: withMapping(preferences.priority_map, priority.id, value) })
                  }
                >
                  <SelectTrigger aria-label={`Priority for ${priority.name}`}>
                    <SelectValue />
                  </SelectTrigger>
                  <SelectContent>
                    {APP_PRIORITIES.map((name) => (
                      <SelectItem key={name} value={name}>
                        {name}
                      </SelectItem>
                    ))}
                  </SelectContent>
                </Select>
              </div>
            </div>
          ))}
        </div>
      </Section>
      <div className="flex justify-end">
        <Button disabled={saving || loading || statusesLoading} onClick={() => void save()}>
          {saving ? "Saving All Settings..." : "Save Board Settings"}
        </Button>
      </div>
    </div>
  );
}
