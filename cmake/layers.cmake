# pictavo_layer_check(<target>): the target's code, linked alone with the targets it names, must
# leave no symbol undefined. A static library leaves its undefined symbols to the program's link,
# where a call to a layer above can be resolved by chance; linked once on its own into a shared
# object that must resolve everything, a call upward is a link error.
function(pictavo_layer_check target)
  set(check ${target}_layer_check)
  add_library(${check} SHARED ${PROJECT_SOURCE_DIR}/cmake/layer_check.cpp)
  target_link_libraries(${check} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  target_link_options(${check} PRIVATE -Wl,--no-undefined)
  set_target_properties(${check} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer_checks)
endfunction()
