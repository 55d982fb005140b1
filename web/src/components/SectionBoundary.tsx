import { Component, type ErrorInfo, type ReactNode } from "react";
import { RotateCcw, TriangleAlert } from "lucide-react";
import { Button } from "@/components/ui/button";
import { isChunkLoadError } from "@/lib/chunkReload";
import { cn } from "@/lib/utils";

interface SectionBoundaryProps {
  /** What the section shows, for the panel and the log: "This widget", "The ticket". */
  label?: string;
  /** A change (another ticket, another company) starts the section afresh. */
  resetKey?: unknown;
  className?: string;
  children: ReactNode;
}

interface SectionBoundaryState {
  error: unknown;
  failed: boolean;
  resetKey: unknown;
}

/**
 * Keeps a widget, card, tab or pane that fails to draw from taking the page with it: it shows a small
 * panel with a retry instead. A failed module load still goes up to the page, which reloads the app.
 */
export class SectionBoundary extends Component<SectionBoundaryProps, SectionBoundaryState> {
  state: SectionBoundaryState = { error: undefined, failed: false, resetKey: this.props.resetKey };

  static getDerivedStateFromError(error: unknown): Partial<SectionBoundaryState> {
    return { error, failed: true };
  }

  static getDerivedStateFromProps(props: SectionBoundaryProps, state: SectionBoundaryState): Partial<SectionBoundaryState> | null {
    if (Object.is(props.resetKey, state.resetKey)) return null;
    return { error: undefined, failed: false, resetKey: props.resetKey };
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    if (isChunkLoadError(error)) return;
    console.error(`${this.props.label ?? "A section"} could not be shown:`, error, info.componentStack);
  }

  private retry = () => this.setState({ error: undefined, failed: false });

  render() {
    const { failed, error } = this.state;
    if (!failed) return this.props.children;
    if (isChunkLoadError(error)) throw error;
    return (
      <div
        role="alert"
        data-slot="section-boundary"
        className={cn(
          "flex flex-col items-center justify-center gap-2 rounded-md border border-dashed p-4 text-center text-sm",
          this.props.className,
        )}
      >
        <TriangleAlert aria-hidden className="size-5 text-muted-foreground" />
        <p className="text-muted-foreground">{this.props.label ?? "This part of the page"} could not be shown.</p>
        <Button variant="outline" size="sm" onClick={this.retry}>
          <RotateCcw aria-hidden className="size-4" />
          Retry
        </Button>
      </div>
    );
  }
}
