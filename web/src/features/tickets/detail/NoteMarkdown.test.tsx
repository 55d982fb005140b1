import { fireEvent, render, screen } from "@testing-library/react";
import { expect, it, vi } from "vitest";
import { NoteMarkdown } from "./NoteMarkdown";

it("shows raw HTML as text and opens links through the outside-link opener", () => {
  const open = vi.spyOn(window, "open").mockReturnValue(null);
  const { container } = render(
    <NoteMarkdown text={'<img src=x onerror="alert(1)"> see https://status.example.test/vpn) and [docs](https://docs.example.test)'} />,
  );
  expect(container.querySelector("img")).toBeNull();
  expect(container.textContent).toContain('<img src=x onerror="alert(1)">');
  fireEvent.click(screen.getByText("https://status.example.test/vpn"));
  fireEvent.click(screen.getByText("docs"));
  expect(open.mock.calls.map(([address]) => address)).toEqual(["https://status.example.test/vpn", "https://docs.example.test"]);
});

it("breaks an e-mail header block into lines", () => {
  const { container } = render(<NoteMarkdown text="**From:** Dana Lee **Sent:** Monday **To:** support@example.test" />);
  expect(container.querySelectorAll("p br")).toHaveLength(2);
  expect(container.querySelector("p")?.textContent).toBe("From: Dana Lee Sent: Monday To: support@example.test");
});
