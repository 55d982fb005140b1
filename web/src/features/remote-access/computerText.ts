export const cut = (text: string | undefined, length = 15) => (text && text.length > length ? `${text.slice(0, length)}...` : (text ?? ""));
