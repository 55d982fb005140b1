/** Hands a blob to the browser as a downloaded file. */
export function saveBlob(blob: Blob, fileName: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  // Some browsers still read the address just after the click.
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

/** Saves CSV text as a UTF-8 download. */
export function saveCsv(text: string, fileName: string): void {
  saveBlob(new Blob([text], { type: "text/csv;charset=utf-8;" }), fileName);
}
