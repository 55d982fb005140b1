// The time-off area is reached only through its routes; no other area uses its pieces yet.
export {};
