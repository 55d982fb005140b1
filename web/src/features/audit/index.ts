// The audit log is reached only through its route; nothing here is shared.
export {};
