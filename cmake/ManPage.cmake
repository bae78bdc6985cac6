# nadrevo_install_man_page(PAGE): installs the roff PAGE (name.1) to man1, compressed as Debian
# wants it (gzip -9n: no name or time stamp inside, so builds are reproducible).
function(nadrevo_install_man_page page)
    find_program(GZIP gzip REQUIRED)
    get_filename_component(name ${page} NAME)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${page} > ${compressed}
                       DEPENDS ${page} VERBATIM)
    add_custom_target(man-${name} ALL DEPENDS ${compressed})
    include(GNUInstallDirs)
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
