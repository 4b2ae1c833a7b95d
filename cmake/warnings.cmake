# Our own targets build with warnings on, and new warnings fail the build.
option(PICTAVO_WERROR "Treat warnings in our code as errors" ON)

function(pictavo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(PICTAVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
