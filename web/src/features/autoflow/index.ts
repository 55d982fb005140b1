// The flow editor is reached only through its route; no other area uses it.
export {};
