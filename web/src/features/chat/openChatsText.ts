export const openChatsText = (count: number) =>
  `You have ${count} open chat${count === 1 ? "" : "s"}. Close them to start a new chat about this ticket.`;
