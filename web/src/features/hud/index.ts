// The wallboard is reached only through its route; no other area uses it.
export {};
