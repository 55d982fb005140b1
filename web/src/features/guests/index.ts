// The guests page is reached only through its route; nothing here is shared.
export {};
