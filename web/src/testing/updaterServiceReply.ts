/** A reply of the updater service as the relay hands it to the page: every member, null where `fields` says nothing. */
export const updaterServiceReply = (fields: Record<string, unknown>) =>
  JSON.stringify({
    success: true,
    message: "",
    update_available: null,
    update_version: null,
    update_url: null,
    update_signature: null,
    update_body: null,
    update_date: null,
    ...fields,
  });
