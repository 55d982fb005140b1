import { render, screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { MessageText } from "./MessageText";

describe("MessageText", () => {
  it("shows markup as text and addresses as links", () => {
    const { container } = render(<MessageText text={"<b>urgent</b> see www.example.test/help\nthanks"} />);
    expect(container.querySelector("b")).toBeNull();
    expect(container.textContent).toBe("<b>urgent</b> see www.example.test/help\nthanks");
    expect(screen.getByRole("link", { name: "www.example.test/help" })).toHaveAttribute("href", "http://www.example.test/help");
  });
});
