# Warnings are errors on our own code only; third-party headers are included as SYSTEM.
function(pawnvale_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # g++ 12 reports moves of std::variant members as "maybe uninitialized" at -O3, wrongly (a
  # known false positive of that check at high optimisation).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()
