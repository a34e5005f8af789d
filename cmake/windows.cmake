# The Windows build (cross-compiled with mingw-w64): a GUI program with its icon,
# version information and manifest as resources, and an install tree that holds
# exactly what the program needs beside it: Qt's libraries, the platform and style
# plugins, Qt's German texts and the MinGW run-time libraries.
set(FUNKRECHNER_PUBLISHER "Funkrechner")

set_target_properties(funkrechner PROPERTIES WIN32_EXECUTABLE ON)

# The icon from the program's SVG, at the sizes Explorer, the start menu and the
# task bar ask for.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(FUNKRECHNER_ICO ${CMAKE_BINARY_DIR}/funkrechner.ico)
set(icon_svg ${PROJECT_SOURCE_DIR}/data/io.github.funkrechner.funkrechner.svg)
set(icon_pngs)
foreach(size 16 24 32 48 64 256)
    set(png ${CMAKE_BINARY_DIR}/icon/funkrechner-${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
        DEPENDS ${icon_svg} VERBATIM)
    list(APPEND icon_pngs ${png})
endforeach()
add_custom_command(OUTPUT ${FUNKRECHNER_ICO}
    COMMAND ${ICOTOOL} -c -o ${FUNKRECHNER_ICO} ${icon_pngs}
    DEPENDS ${icon_pngs} VERBATIM)
add_custom_target(funkrechner_ico DEPENDS ${FUNKRECHNER_ICO})

set(FUNKRECHNER_MANIFEST ${PROJECT_SOURCE_DIR}/data/windows/funkrechner.manifest)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/funkrechner.rc.in ${CMAKE_BINARY_DIR}/funkrechner.rc @ONLY)
target_sources(funkrechner PRIVATE ${CMAKE_BINARY_DIR}/funkrechner.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/funkrechner.rc PROPERTIES
    OBJECT_DEPENDS "${FUNKRECHNER_ICO};${FUNKRECHNER_MANIFEST}")
add_dependencies(funkrechner funkrechner_ico)

# --- what is shipped ---------------------------------------------------------------
install(TARGETS funkrechner RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/qt.conf ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin} DIRECTORY)
install(FILES ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll DESTINATION .)
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)

# Qt's German texts come from Debian's translations package: they are the same
# files on every system.
find_file(QTBASE_DE_QM qtbase_de.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${QTBASE_DE_QM} DESTINATION translations)

# The compiler's run-time libraries, wherever this mingw-w64 keeps them.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE ${path})
        message(FATAL_ERROR "${dll} not found beside ${CMAKE_CXX_COMPILER}")
    endif()
    install(FILES ${path} DESTINATION .)
endforeach()

