# At install time: a symbolic link under the prefix, recorded as installed.
function(pictavo_install_link link target)
  set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${link}")
  get_filename_component(folder "${path}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  message(STATUS "Installing: ${path} -> ${target}")
  file(CREATE_LINK "${target}" "${path}" SYMBOLIC)
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${path}" PARENT_SCOPE)
endfunction()
