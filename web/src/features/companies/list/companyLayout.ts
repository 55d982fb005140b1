/** Below this the page shows the narrow list instead of the table. */
export const NARROW_WIDTH = 768;

/** The table columns hidden at an available width. */
export function hiddenColumns(width: number): string[] {
  return [
    ...(width < 1400 ? ["created"] : []),
    ...(width < 1100 ? ["phone_number"] : []),
    ...(width < 950 ? ["city", "state_identifier"] : []),
  ];
}

const SHORT: Record<string, string> = { name: "Name", identifier: "Identifier", phone_number: "Phone", city: "City" };
const LONG: Record<string, string> = {
  name: "Search name",
  identifier: "Search identifier",
  phone_number: "Search phone",
  city: "Search city",
};

/** The text filter's placeholder: short below 1200. */
export const filterPlaceholder = (key: string, width: number) => (width < 1200 ? SHORT : LONG)[key];

const NARROW_TEXT: Record<string, string> = { identifier: "130px", phone_number: "130px", city: "110px" };
const WIDE_TEXT: Record<string, string> = { identifier: "160px", phone_number: "150px", city: "150px" };

/**
 * Identifier, Phone and City take what their usual values and filter placeholders need (the long placeholders from
 * 1200), so the name gets the rest of the row.
 */
export const textColumnWidth = (key: string, width: number) => (width < 1200 ? NARROW_TEXT : WIDE_TEXT)[key];
