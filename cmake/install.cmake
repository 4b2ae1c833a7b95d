# The install rules. Two components: "program", the program folder (the programs, the engine and
# their files, in PREFIX/share/pictavo, where the programs also keep the operator's data), which
# `make run` refreshes; and "desktop", the programs on the PATH, the desktop entries, icons,
# AppStream metainfo and manual pages around it, which only `make install` adds.
# Every file installed into a prefix is listed in the program folder's "installed-files", so that
# `make uninstall` removes exactly those and never a file the programs wrote.

set(PICTAVO_PROGRAM_FOLDER_DIR share/pictavo)
set(PICTAVO_DESKTOP_IDS org.pictavo.Pictavo org.pictavo.Brevio)
set(PICTAVO_ICON_SIZES 16 22 24 32 48 64 128 256)

# pictavo-scan, the scan helper, lies beside the platform library, which starts it from there.
install(TARGETS pictavo brevio halvex-send halvex-receive halvexcore platform pictavo-scan
  RUNTIME DESTINATION ${PICTAVO_PROGRAM_FOLDER_DIR} COMPONENT program
  LIBRARY DESTINATION ${PICTAVO_PROGRAM_FOLDER_DIR} COMPONENT program)
install(FILES ${PROGRAM_FOLDER}/sstv.html DESTINATION ${PICTAVO_PROGRAM_FOLDER_DIR} COMPONENT program)

# The programs on the PATH: links into the program folder, which the programs find through the link.
foreach(program pictavo brevio halvex-send halvex-receive)
  install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/install_link.cmake\")
    pictavo_install_link(bin/${program} ../${PICTAVO_PROGRAM_FOLDER_DIR}/${program})"
    COMPONENT desktop)
endforeach()

# The icons: the drawing itself, and pictures of it at the sizes desktops ask for.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pictures)
foreach(id ${PICTAVO_DESKTOP_IDS})
  set(drawing ${PROJECT_SOURCE_DIR}/desktop/${id}.svg)
  install(FILES ${drawing} DESTINATION share/icons/hicolor/scalable/apps COMPONENT desktop)
  foreach(size ${PICTAVO_ICON_SIZES})
    set(picture ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${id}.png)
    add_custom_command(OUTPUT ${picture}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${picture} ${drawing}
      DEPENDS ${drawing} VERBATIM)
    list(APPEND icon_pictures ${picture})
    install(FILES ${picture} DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT desktop)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/${id}.metainfo.xml DESTINATION share/metainfo COMPONENT desktop)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_pictures})

# The desktop entries start the programs by their place in the program folder, which is known only
# when installing: `cmake --install --prefix` may choose another prefix than the configured one.
foreach(entry "org.pictavo.Pictavo:pictavo" "org.pictavo.Brevio:brevio")
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 id)
  list(GET entry 1 program)
  install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/install_desktop_entry.cmake\")
    pictavo_install_desktop_entry(\"${PROJECT_SOURCE_DIR}/desktop/${id}.desktop.in\"
      \"${CMAKE_BINARY_DIR}/desktop-entries\" ${PICTAVO_PROGRAM_FOLDER_DIR}/${program})"
    COMPONENT desktop)
endforeach()

# The manual pages of the command-line tools.
file(GLOB manual_pages ${PROJECT_SOURCE_DIR}/docs/man/*.1)
install(FILES ${manual_pages} DESTINATION share/man/man1 COMPONENT desktop)

# Last, for whichever components were installed: the list of what is now installed in this prefix.
install(CODE "include(\"${PROJECT_SOURCE_DIR}/cmake/install_manifest.cmake\")
  pictavo_record_installed_files(${PICTAVO_PROGRAM_FOLDER_DIR}/installed-files)"
  ALL_COMPONENTS)
