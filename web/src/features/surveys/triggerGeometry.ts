export const BOARD_ROW_HEIGHT = 48;
export const BOARD_GAP = 4;

export const statusBoxHeight = (boards: number) => boards * BOARD_ROW_HEIGHT + (boards - 1) * BOARD_GAP;

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** A cubic curve from the middle of the left box's right edge to the middle of the right box's left edge. */
export function linkPath(from: Box, to: Box): string {
  const start = { x: from.left + from.width, y: from.top + from.height / 2 };
  const end = { x: to.left, y: to.top + to.height / 2 };
  const half = (end.x - start.x) / 2;
  return `M ${start.x} ${start.y} C ${start.x + half} ${start.y}, ${end.x - half} ${end.y}, ${end.x} ${end.y}`;
}
