# At install time: a desktop entry from its template, its Exec and TryExec lines naming the program
# where it is installed.

# One argument of an Exec line, quoted as desktop entries quote (backslash, quote, dollar and
# backquote escaped inside the quotes, then the backslashes of the string escaped once more), with
# "%" doubled so that no part of a path is read as a field code.
function(pictavo_exec_argument path out)
  string(REGEX REPLACE "([\\\\\"$`])" "\\\\\\1" quoted "${path}")
  string(REPLACE "\\" "\\\\" quoted "${quoted}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(${out} "\"${quoted}\"" PARENT_SCOPE)
endfunction()

function(pictavo_install_desktop_entry template work_folder program)
  set(path "${CMAKE_INSTALL_PREFIX}/${program}")
  if(path MATCHES "[\n\r\t]")
    message(FATAL_ERROR "A desktop entry cannot name a program whose path holds a line break or a tab: ${path}")
  endif()
  pictavo_exec_argument("${path}" EXEC)
  string(REPLACE "\\" "\\\\" TRY_EXEC "${path}")
  get_filename_component(name "${template}" NAME)
  string(REGEX REPLACE "\\.in$" "" name "${name}")
  configure_file("${template}" "${work_folder}/${name}" @ONLY)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${work_folder}/${name}")
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} PARENT_SCOPE)
endfunction()
