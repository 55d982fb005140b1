/**
 * Makes concurrent callers share one refresh. The flag clears when the refresh ends; the
 * promise stays readable for 100 ms more so late callers get the finished result.
 */
export class RefreshGuard<T> {
  running = false;
  promise: Promise<T> | null = null;

  run(start: () => Promise<T>): Promise<T> {
    this.running = true;
    const promise = start().finally(() => {
      this.running = false;
      setTimeout(() => {
        if (this.promise === promise) this.promise = null;
      }, 100);
    });
    this.promise = promise;
    return promise;
  }

  /** Joins the running or just-finished refresh, or starts one. */
  join(start: () => Promise<T>): Promise<T> {
    return this.promise ?? this.run(start);
  }

  /** Waits for a running refresh; its failure is the starter's to handle. */
  async settled(): Promise<void> {
    if (this.running && this.promise) await this.promise.catch(() => undefined);
  }
}
