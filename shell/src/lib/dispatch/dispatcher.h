#pragma once
// Runs one page call against the command table and settles its reply.

#include "host/command.h"
#include "lib/dispatch/command_table.h"
#include "runtime/worker_pool.h"

namespace dispatch {

// UI thread; never blocks it. A name not in the table (compared byte for
// byte) is rejected with "Command {name} not found". Async commands read
// their arguments and settle the reply on the pool. The table, services and
// app must outlive the pool's tasks.
void dispatch(const CommandTable& table, CommandContext context, const host::InvokeRequest& request,
              host::ReplyPtr reply, runtime::WorkerPool& pool);

}  // namespace dispatch
