# Every target of ours builds with warnings as errors; third-party headers come in as SYSTEM.
function(quorvelant_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
