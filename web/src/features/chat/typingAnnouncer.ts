const TYPING_IDLE_MS = 2000;
const TRIGGERS = new Set(["!", "@", "#"]);

export interface TypingChannel {
  send: (type: "typing_start" | "typing_stop", chatId: number) => void;
}

/** Announces typing once per burst and its end after 2 s without a change, on a blank box, or on sending. */
export class TypingAnnouncer {
  /** The chat typing was announced in; the stop goes there even after the selection moved. */
  private announcedIn: number | null = null;
  private timer: ReturnType<typeof setTimeout> | undefined;

  constructor(
    private readonly channel: TypingChannel,
    private readonly staff: () => boolean,
  ) {}

  changed(text: string, chatId: number): void {
    if (text.trim() === "") {
      this.stop();
      return;
    }
    // An agent's lone "!", "@" or "#" opens a picker; that is not typing a message.
    if (this.staff() && TRIGGERS.has(text.trim())) return;
    if (this.announcedIn !== chatId) {
      this.stop();
      this.announcedIn = chatId;
      this.channel.send("typing_start", chatId);
    }
    clearTimeout(this.timer);
    this.timer = setTimeout(() => this.stop(), TYPING_IDLE_MS);
  }

  stop(): void {
    clearTimeout(this.timer);
    this.timer = undefined;
    const chatId = this.announcedIn;
    if (chatId === null) return;
    this.announcedIn = null;
    this.channel.send("typing_stop", chatId);
  }
}
