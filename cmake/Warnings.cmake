# Warnings are errors on our own code only; third-party headers are included as SYSTEM.
function(pawnvale_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
