/**
 * Runs one request at a time. A request made while one is in flight runs after it; an answer
 * overtaken by a newer request is not delivered, so the last request always wins.
 */
export function createLatestQueryRunner<Q, R>(handlers: {
  run: (query: Q) => Promise<R>;
  onAnswer: (answer: R, query: Q) => void;
  onError: (error: unknown) => void;
  onBusy: (busy: boolean) => void;
}) {
  let latest = 0;
  let wanted: { query: Q; stamp: number } | null = null;
  let inFlight = false;

  const drain = async () => {
    inFlight = true;
    handlers.onBusy(true);
    while (wanted) {
      const { query, stamp } = wanted;
      wanted = null;
      try {
        const answer = await handlers.run(query);
        if (stamp === latest) handlers.onAnswer(answer, query);
      } catch (error) {
        if (stamp === latest) handlers.onError(error);
      }
    }
    inFlight = false;
    handlers.onBusy(false);
  };

  return {
    request(query: Q): void {
      wanted = { query, stamp: ++latest };
      if (!inFlight) void drain();
    },
  };
}
