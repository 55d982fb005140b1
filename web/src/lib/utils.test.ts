import { expect, it } from "vitest";
import { initialsOf } from "./utils";

it.each([
  ["Dana Lee", "DL"],
  ["dana maria lee", "DM"],
  ["Élodie 42 Zhang", "Z"],
  ["", ""],
  [null, ""],
])("initials of %s are %s", (name, expected) => {
  expect(initialsOf(name)).toBe(expected);
});
