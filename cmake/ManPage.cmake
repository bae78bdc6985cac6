# nadrevo_install_man_page(PAGE): installs the roff PAGE (name.1) to man1, with the project's
# version put in for @PROJECT_VERSION@, compressed as Debian wants it (gzip -9n: no name or time
# stamp inside, so builds are reproducible).
function(nadrevo_install_man_page page)
    find_program(GZIP gzip REQUIRED)
    get_filename_component(name ${page} NAME)
    set(versioned ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(compressed ${versioned}.gz)
    configure_file(${page} ${versioned} @ONLY)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${GZIP} -9n -c ${versioned} > ${compressed}
                       DEPENDS ${versioned} VERBATIM)
    add_custom_target(man-${name} ALL DEPENDS ${compressed})
    include(GNUInstallDirs)
    install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
