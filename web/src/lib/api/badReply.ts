/**
 * A reply the app cannot use: a body of the wrong shape, or a web page where JSON was due. It fails the
 * call like any other failed request; callers show their own failure text for it, never this message.
 */
export class BadReplyError extends Error {
  constructor(
    readonly call: string,
    readonly problem: string,
  ) {
    super(`${call}: ${problem}`);
    this.name = "BadReplyError";
  }
}

export const isBadReply = (error: unknown): error is BadReplyError => error instanceof BadReplyError;
